#pragma once
// CPPPerioden: the settings page on periods. Whether a change in a mother
// period is carried to its following periods ("PeriodChangeMode" 1, 2 or
// 4), and, outside the Light menus, the width of the main toolbar's period
// combo box ("PeriodComboWidth", 100 to 400) and whether it shows the
// periods' true days ("PeriodTrueDate").

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;

class CPPPerioden final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBreiteMin = 100;
    static constexpr int kBreiteMax = 400;

    // Reads the width and the true-date flag; `light` hides the toolbar's
    // controls.
    CPPPerioden(QWidget* parent, bool light);

    // Stores the three settings (the caller hands the change mode, Modus(),
    // on to the masks' stores). True when the main frame must build its
    // period combo box anew: the width or the true-date flag changed, two
    // or more periods exist and the program is not in Info mode.
    bool Uebernehmen(bool infoModus);

    // The change mode chosen at the last Uebernehmen (1, 2 or 4).
    [[nodiscard]] int Modus() const { return m_nModus; }
    [[nodiscard]] QRadioButton* Modus(int i) const { return m_apModus[i]; }
    [[nodiscard]] QSpinBox* Breite() const { return m_pBreite; }
    [[nodiscard]] QCheckBox* EchtesDatum() const { return m_pEchtesDatum; }
    [[nodiscard]] QGroupBox* Leiste() const { return m_pLeiste; }

private:
    int m_nModus = 4;
    int m_nBreite;
    int m_nEchtesDatum;
    QRadioButton* m_apModus[3] = {};
    QGroupBox* m_pLeiste = nullptr;
    QLabel* m_pBreiteLabel = nullptr;
    QSpinBox* m_pBreite = nullptr;
    QCheckBox* m_pEchtesDatum = nullptr;
};
