#pragma once
// CPDlgFlex: the view that shows the grid of a planning window in a grid
// control. It sets up rows, columns, headings and cell sizes from the
// planning grid and its descriptor, draws the grid's cells, and turns the
// control's events (current-cell change, mouse down, move and up, keys)
// into calls on the planning grid. Programmatic changes of the control are
// bracketed with ChangeGridState, which keeps two checked stacks: suppressed
// cell-change events and the control's redraw switch.

#include <cstdint>
#include <functional>

#include <QWidget>

#include "document/hdocansicht.h"
#include "planning/pdlgsicht.h"
#include "planning/pdlgstapel.h"

class CHDoc;
class CPDlg;
class CPDlgBefehle;
class QMenu;
class CVSFlexGridEx;

class CPDlgFlex : public QWidget, public IPDlgSicht, public IHDocAnsicht {
    Q_OBJECT

public:
    // ChangeGridState flags.
    static constexpr int kEreignisseAus = 0x01;
    static constexpr int kEreignisseAn = 0x02;
    static constexpr int kEreignisseZurueck = 0x04;
    static constexpr int kZeichnenAn = 0x08;
    static constexpr int kZeichnenAus = 0x10;
    static constexpr int kZeichnenZurueck = 0x20;

    // Hints of the document handled here.
    static constexpr std::uint32_t kHintUnt = 0x01;        // the current lesson changed
    static constexpr std::uint32_t kHintElement = 0x04;    // the current element changed
    static constexpr std::uint32_t kHintNeu = 0x10;
    static constexpr std::uint32_t kHintZustand = 0x40;    // store the window state
    static constexpr std::uint32_t kHintDaten = 0x2000;    // planning data changed

    // The view registers with the document for its update hints.
    CPDlgFlex(CPDlg& grid, CHDoc* doc, QWidget* parent = nullptr);
    ~CPDlgFlex() override;

    [[nodiscard]] CVSFlexGridEx& Gitter() const { return *m_pGitter; }
    [[nodiscard]] CPDlg& Grid() const { return m_Grid; }

    // Pushes and pops the two stacks (redraw bits first); returns the
    // suppression top.
    int ChangeGridState(int flags);
    [[nodiscard]] const CPDlgStapel& Unterdrueckung() const { return m_Unterdrueckung; }
    [[nodiscard]] const CPDlgStapel& Zeichnen() const { return m_Zeichnen; }

    // Rows, columns, fonts, cell sizes and headings.
    void SetupGrid();
    void FillHeadings();
    // Minute mode: the day names and hour blocks of the heading rows, the
    // column sizes, and the grid's painted matrix into the control.
    void FillMinutenKopf();
    void SetupMinutenGrid();
    void MinutenNeuZeichnen();
    // The control's current cell becomes the grid's.
    void SyncCurrentCell();

    // IHDocAnsicht: the planning data, the current lesson and the planning
    // timetable's class follow the program; hint 0x40 stores the state.
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    // IPDlgSicht
    void GridNeuZeichnen() override;
    void AktZelleAbgleichen() override;
    void ZelleZeigen(int zeile, int spalte) override;
    // Every frame of the grid drawn anew; the control's current cell and
    // selection stay.
    void RahmenZeichnen() override;

    // The window's planning commands: keys, the popup and the drop reach
    // them. A command they leave to the window goes to `fenster`.
    void SetBefehle(CPDlgBefehle* befehle, std::function<void(int)> fenster = {});
    // The frame follows a new current cell (magnifier, form header).
    void SetZellWechsel(std::function<void()> folge) { m_fnZellWechsel = std::move(folge); }
    // Runs a popup or toolbar command over the control's selection.
    void Befehl(int befehl, bool umschalt = false);
    // The settings dialog; on OK the grid takes the new period range and the
    // control is set up again, and the descriptor stores its settings.
    void OpenEinstellungen();
    // Ctrl was held at the control's last mouse or key event.
    [[nodiscard]] bool StrgGehalten() const { return m_bStrg; }
    // The popup "Pdlg-PopUp" with the states of the moment.
    void FillPopup(QMenu& menu);

    // The wall clock in milliseconds for the mouse-move pause; a test sets
    // its own.
    void SetUhr(long long (*uhr)()) { m_fnUhr = uhr; }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void OnCellChange();
    void OnBeforeMouseDown(short taste, short shift, bool& abbrechen);
    void OnMouseMove(short taste);
    void OnMouseUp(short shift);
    void OnKeyDown(short& taste, short shift);
    void OnKeyUp(short& taste, short shift);
    void OnContextMenu(const QPoint& ort);

    CPDlg& m_Grid;
    CHDoc* m_pDoc = nullptr;
    CVSFlexGridEx* m_pGitter = nullptr;  // child widget
    CPDlgStapel m_Unterdrueckung{"event", 0};
    CPDlgStapel m_Zeichnen{"redraw", 1};
    bool m_bEingerichtet = false;
    bool m_bZiehStart = false;  // a press began a drag of the selected hours
    long long (*m_fnUhr)() = nullptr;
    CPDlgBefehle* m_pBefehle = nullptr;
    bool m_bStrg = false;
    std::function<void(int)> m_fnFensterBefehl;
    std::function<void()> m_fnZellWechsel;
};
