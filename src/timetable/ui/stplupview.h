#pragma once
// CStpLupView: the magnifier pane under a timetable view ("Stundenlupe"):
// the grid of CStpLup for the selected cell of the window's layout. A click
// on a row makes the row's elements current, a double click (or Enter)
// brings its lesson to the front of its cells, and lessons dragged onto
// the pane are taken out of the timetable. With the format's option 'O'
// the pane keeps the format's wanted number of rows visible and learns a
// new number when the planner drags the splitter.

#include <cstdint>
#include <functional>
#include <memory>

#include <QPointer>
#include <QWidget>

#include "document/hdocansicht.h"

class CHDoc;
class CPDlg;
class CStpDisView;
class CStpLup;
class CVSFlexGridEx;

class CStpLupView final : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    // "Stundenlupe - Details zu Stundenplan oder Planungsdialog".
    static constexpr int kStatusText = 19021;
    // Hints the magnifier leaves to its owner.
    static constexpr std::uint32_t kHintIgnoriert = 0x1001;

    // The magnifier of the view's layout; it registers with the document
    // (may be null).
    CStpLupView(CStpDisView& sicht, CHDoc* doc, QWidget* parent = nullptr);
    // The magnifier of a planning window: it shows the planning grid's
    // current cell whenever the grid calls its magnifier hook.
    CStpLupView(CPDlg& grid, CHDoc* doc, QWidget* parent = nullptr);
    ~CStpLupView() override;

    [[nodiscard]] CStpLup& GetLup() const { return *m_pLup; }
    [[nodiscard]] CVSFlexGridEx& GetGrid() const { return *m_pGrid; }
    void DokumentAbmelden();

    // Grid style, columns and the first fill.
    void OnInitialUpdate();
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;
    void OnActivateView(bool aktiv);
    // The grid's events.
    void OnClick();
    void OnDblClick();
    void OnKeyDown(short taste);
    // After a fill: with option 'O' the frame grows or shrinks so that the
    // pane shows the wanted rows.
    void PasseHoeheAn();

    // The planner moved the splitter: with option 'O' the format keeps the
    // number of rows the pane shows now. (Sizes the program sets, while the
    // window is made or by the autosize, are not taken.)
    void PaneGezogen();

    // The frame's height changes by the difference (device units).
    std::function<void(int zuwachs)> m_fnRahmenHoehe;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    [[nodiscard]] int LupSichtbareHoehe() const;
    void LupVerbinden();
    // The timetable view, while it lives (null for a planning owner).
    [[nodiscard]] CStpDisView* LupSicht() const;

    QPointer<CStpDisView> m_pSichtLebt;  // null once the view went (or none)
    CPDlg* m_pPDlg = nullptr;
    CHDoc* m_pDoc;
    CVSFlexGridEx* m_pGrid;  // owned by the widget
    std::unique_ptr<CStpLup> m_pLup;
    bool m_bAngenommen = false;  // the drag entering was accepted
};
