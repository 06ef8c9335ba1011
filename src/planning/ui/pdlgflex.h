#pragma once
// CPDlgFlex: the view that shows the grid of a planning window in a grid
// control. It sets up rows, columns, headings and cell sizes from the
// planning grid and its descriptor, draws the grid's cells, and turns the
// control's events (current-cell change, mouse down, move and up, keys)
// into calls on the planning grid. Programmatic changes of the control are
// bracketed with ChangeGridState, which keeps two checked stacks: suppressed
// cell-change events and the control's redraw switch.

#include <cstdint>

#include <QWidget>

#include "document/hdocansicht.h"
#include "planning/pdlgsicht.h"
#include "planning/pdlgstapel.h"

class CHDoc;
class CPDlg;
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
    // The control's current cell becomes the grid's.
    void SyncCurrentCell();

    // IHDocAnsicht: the planning data, the current lesson and the planning
    // timetable's class follow the program; hint 0x40 stores the state.
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    // IPDlgSicht
    void GridNeuZeichnen() override;
    void AktZelleAbgleichen() override;

    // The wall clock in milliseconds for the mouse-move pause; a test sets
    // its own.
    void SetUhr(long long (*uhr)()) { m_fnUhr = uhr; }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void OnCellChange();
    void OnBeforeMouseDown(short taste, short shift, bool& abbrechen);
    void OnMouseMove(short taste);
    void OnMouseUp();
    void OnKeyDown(short& taste, short shift);

    CPDlg& m_Grid;
    CHDoc* m_pDoc = nullptr;
    CVSFlexGridEx* m_pGitter = nullptr;  // child widget
    CPDlgStapel m_Unterdrueckung{"event", 0};
    CPDlgStapel m_Zeichnen{"redraw", 1};
    bool m_bEingerichtet = false;
    bool m_bZiehStart = false;  // a press began a drag of the selected hours
    long long (*m_fnUhr)() = nullptr;
};
