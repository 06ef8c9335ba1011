#pragma once
// CKursOptEinstDlg: the settings dialog of the course optimisation (4080,
// "Standard-Optimierung"). It shows the stored settings, the course
// planning's grade preselected; OK stores only what the user changed (the
// document is marked changed only then) and keeps the grade and the
// bands-per-grade choice for the run.

#include <QDialog>

#include "courses/kursoptlauf_einst.h"

class CElementFilterCombo;
class CKursPlanung;
class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QSpinBox;

class CKursOptEinstDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 4080;
    static constexpr int kArtId = 16340;
    static constexpr int kSchritteId = 16341;
    static constexpr int kJahrgangId = 16362;
    static constexpr int kKollisionId = 16342;
    static constexpr int kMaxGesamtId = 16355;
    static constexpr int kMaxGesamtLabelId = 16357;
    static constexpr int kFesteId = 16353;
    static constexpr int kMaxBandId = 16354;
    static constexpr int kJeJahrgangId = 16901;
    static constexpr int kPeriodenId = 16987;
    // The sliders (even distribution, minimum, maximum, wishes, tags) and
    // the labels of their values.
    static constexpr int kSliderIds[5] = {16344, 16345, 16346, 16347, 16348};
    static constexpr int kWertIds[5] = {16368, 16369, 16370, 16371, 16372};

    explicit CKursOptEinstDlg(CKursPlanung& planung, QWidget* parent = nullptr);

    // The values after OK.
    [[nodiscard]] const CKursOptDialogWerte& Werte() const { return m_Werte; }
    // OK stored at least one value.
    [[nodiscard]] bool Geaendert() const { return m_bGeaendert; }

    [[nodiscard]] QComboBox* Art() const { return m_pArt; }
    [[nodiscard]] QSpinBox* Schritte() const { return m_pSchritte; }
    [[nodiscard]] CElementFilterCombo* Jahrgang() const { return m_pJahrgang; }
    [[nodiscard]] QCheckBox* Kollision() const { return m_pKollision; }
    [[nodiscard]] QSpinBox* MaxGesamt() const { return m_pMaxGesamt; }
    [[nodiscard]] QSpinBox* MaxBand() const { return m_pMaxBand; }
    [[nodiscard]] QCheckBox* JeJahrgang() const { return m_pJeJahrgang; }
    [[nodiscard]] QSlider* Slider(int i) const { return m_apSlider[i]; }
    [[nodiscard]] QLabel* SliderWert(int i) const { return m_apWert[i]; }

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void Lesen();

    CKursPlanung& m_Planung;
    CKursOptDialogWerte m_Vorher;
    CKursOptDialogWerte m_Werte;
    bool m_bGeaendert = false;
    QComboBox* m_pArt;
    QSpinBox* m_pSchritte;
    CElementFilterCombo* m_pJahrgang;
    QCheckBox* m_pKollision;
    QLabel* m_pMaxGesamtLabel;
    QSpinBox* m_pMaxGesamt;
    QCheckBox* m_pFeste;
    QSpinBox* m_pMaxBand;
    QCheckBox* m_pJeJahrgang;
    QCheckBox* m_pPerioden;
    QSlider* m_apSlider[5]{};
    QLabel* m_apWert[5]{};
};
