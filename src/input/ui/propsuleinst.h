#pragma once
// CPropSulEinst: the page "Wertrechnung" of the settings sheet: the
// document's value-calculation settings (factors left out, school days only,
// year values, the factor of the yearly percentage calculation, the decimals
// of values and how year weeks are computed). In a school of type 1 the
// factors are always counted and the school-day and year-week choices are
// not offered.

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QSpinBox;

class CPropSulEinst final : public QWidget {
    Q_OBJECT
public:
    explicit CPropSulEinst(QWidget* parent = nullptr);

    // The page shows the settings.
    void Laden();
    // The sheet was confirmed: the settings take the page's values, the
    // document counts as changed and the views recompute.
    void StoreSettings();

private:
    QCheckBox* AddCheck(int id, int zeile);

    QCheckBox* m_pOhneFach = nullptr;      // 12847
    QCheckBox* m_pOhneKlasse = nullptr;    // 12849
    QCheckBox* m_pOhneLehrer = nullptr;    // 12848
    QCheckBox* m_pSchultage = nullptr;     // 12851
    QCheckBox* m_pJahreswerte = nullptr;   // 12850
    QLineEdit* m_pFaktor = nullptr;        // 12658
    QSpinBox* m_pDezimalen = nullptr;      // 13030
    QCheckBox* m_pEinzeltage = nullptr;    // 13190
};
