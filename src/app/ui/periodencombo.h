#pragma once
// CPeriodenCombo: the combo box that lists the periods of the school year.
// In the main toolbar (switch flag set) choosing a period makes it the
// active one; without the flag the box only keeps the chosen index.

#include <QComboBox>

class CPeriodenCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CPeriodenCombo(bool umschalten, QWidget* parent = nullptr);

    void SetUmschalten(bool umschalten) { m_bUmschalten = umschalten; }
    // Fills the box with the periods of the period manager and selects the
    // active one.
    void Fill();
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
