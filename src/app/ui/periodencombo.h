#pragma once
// CPeriodenCombo: the combo box that lists the periods of the school year.
// In the main toolbar (switch flag set) choosing a period makes it the
// active one; without the flag the box only keeps the chosen index.

#include <memory>
#include <vector>

#include <QComboBox>

class CPeriode;

class CPeriodenCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CPeriodenCombo(bool umschalten, QWidget* parent = nullptr);

    void SetUmschalten(bool umschalten) { m_bUmschalten = umschalten; }
    // Fills the box with the periods of the list and selects the index;
    // without a list, the period manager's periods and the active index.
    // The days are the stored dates, or the true days with the setting
    // "PeriodTrueDate".
    void Fill(const std::vector<std::unique_ptr<CPeriode>>* liste = nullptr, int index = -1);
    // The index chosen last; -1 for none.
    [[nodiscard]] int GetSel() const { return m_nAuswahl; }

signals:
    // The active period changed through the box.
    void PeriodeGewechselt();

private:
    void OnSelChange(int zeile);

    bool m_bUmschalten;
    int m_nAuswahl = -1;
};
