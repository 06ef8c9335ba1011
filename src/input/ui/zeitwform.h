#pragma once
// CZeitwForm: the upper pane of the time-request window. It shows the
// element's name (or the lesson's number) and, for classes and teachers,
// the undetermined requests: per weight -3, -2, -1 the additional free
// days, mornings, afternoons and half days, and the days with an
// undetermined block with its period range. A changed count is checked
// against the free days; every store checks the counts against the time
// grid, queues the per-day values when they changed and lets the grid
// store its cells (with the fix-up when a count changed).

#include <array>
#include <functional>
#include <string>

#include <QWidget>

#include "input/zeitwunschregeln.h"

class CMaske;
class CZitWuGrid;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QRadioButton;

class CZeitwForm final : public QWidget {
    Q_OBJECT
public:
    // The count edits by weight (-3, -2, -1) and column (days, mornings,
    // afternoons, half days), as their control ids.
    static constexpr std::array<std::array<int, 4>, 3> kZaehlIds{
        {{12103, 12076, 12077, 12078}, {12075, 12079, 12080, 12081}, {12082, 12083, 12084, 12085}}};
    static constexpr std::array<char, 4> kZaehlArten{'T', 'V', 'N', 'H'};

    CZeitwForm(CMaske& maske, CZitWuGrid& grid, QWidget* parent = nullptr);

    // Loads the caption and the fields from the current element or lesson.
    void FillFelder();
    // The store of the counts and the block (the save direction).
    void SaveTagesWerte();
    // A count edit lost the focus: the new value is checked against the
    // free days, and the form is stored.
    void OnZaehlerGeaendert(int weightIndex, int spalte);

    [[nodiscard]] QLineEdit* Edit(int id) const;
    // The lesson view's radio buttons (own, all elements, without rooms).
    [[nodiscard]] QRadioButton* Ansicht(int index) const { return m_apAnsicht.at(static_cast<std::size_t>(index)); }
    // The lesson view changed (the detail pane shows the day again).
    std::function<void()> m_fnAnsichtGewechselt;
    // The name field got another short name (or lesson number): the window
    // shows that element or lesson when there is one.
    std::function<void(const std::string&)> m_fnNameGewaehlt;
    // The up-down control: the next or the previous element (or lesson)
    // as an element command.
    std::function<void(int)> m_fnBlaettern;
    // The up-down control's step (above 0 the next, else the previous).
    void OnSpin(int schritt);
    [[nodiscard]] bool HatZaehler() const;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    // A count or block field differs from the record.
    [[nodiscard]] bool FelderGeaendert(const CTagesWerte& tage) const;
    [[nodiscard]] int Code(int weightIndex) const { return weightIndex + 1; }

    CMaske& m_Maske;
    CZitWuGrid& m_Grid;
    CZwRaster m_Raster;
    QLabel* m_pTitel = nullptr;
    QLineEdit* m_pName = nullptr;
    std::array<std::array<QLineEdit*, 4>, 3> m_apZaehler{};
    QLineEdit* m_pSperrTage = nullptr;
    QLineEdit* m_pSperrStunden = nullptr;
    std::array<QRadioButton*, 3> m_apAnsicht{};
};
