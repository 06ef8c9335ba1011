#pragma once
// CKalenderGrid: the lower pane of the calendar window, the week of the
// current day in a grid with the day's absence and substitution counts.
// Moving in it changes the current day of the substitution planning; a
// double click checks the day's substitutions; a resized column gives its
// width to all day columns. The rules are CKalenderWoche's.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QWidget>

#include "calendar/kalenderwoche.h"
#include "document/hdocansicht.h"

class CHDoc;
class CKalTag;
class CKalenderForm;
class CVSFlexGrid;
class QMenu;
class QPoint;

class CKalenderGrid final : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    explicit CKalenderGrid(QWidget* parent = nullptr);
    ~CKalenderGrid() override;
    CKalenderGrid(const CKalenderGrid&) = delete;
    CKalenderGrid& operator=(const CKalenderGrid&) = delete;

    // The form of the same window (null: none).
    void SetForm(CKalenderForm* form) { m_pForm = form; }
    // Registers the grid with the calendar and shows the current day's week.
    void OnInitialUpdate();
    // The week of the day (0: the current day's) again, nothing marked.
    void NeuFuellen(int tag);
    // The week of the current day again with the current day framed.
    void Aktualisieren();
    // First and last day of the selected rows.
    [[nodiscard]] std::pair<int, int> GetAuswahl() const { return m_Woche.GetAuswahl(); }
    // Prints the grid under the title "Kalender".
    void Drucken();

    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }
    [[nodiscard]] CKalenderWoche& Woche() { return m_Woche; }

    // The context menu's entries (command id and text, id 0 a separator)
    // and where its command goes (the window sets the substitution
    // planning's or the views' menu and the main window's command route);
    // the menu is shown by m_fnMenue.
    std::function<std::vector<std::pair<int, std::string>>()> m_fnMenueEintraege;
    std::function<void(int)> m_fnBefehl;
    // Checks the substitutions of a day (set by the window).
    std::function<void(CKalTag&)> m_fnTagPruefen;
    std::function<int(QMenu&, const QPoint&)> m_fnMenue;
    // The printer: grid and title (the window sets the report framework's).
    std::function<void(CVSFlexGrid&, const std::string&)> m_fnDrucken;

private:
    void OnZeileGewechselt();
    void OnTaste(short& taste);
    void OnDoppelklick();
    void OnContextMenu(const QPoint& punkt);

    CVSFlexGrid* m_pGrid = nullptr;  // owned by the widget
    CKalenderWoche m_Woche;
    CKalenderForm* m_pForm = nullptr;
    CHDoc* m_pDoc = nullptr;
};
