#pragma once
// The distribution settings of the year-period planning (dialog 1129):
// CPerFinOptSettingsPP is the page of one element kind, working on a copy
// of the descriptor's settings of that kind; CPerFinOptSettingsPS the sheet
// with the pages of teachers, classes, rooms and, when students exist,
// students. Apply stores the current page, OK every page.

#include <vector>

#include <QDialog>
#include <QWidget>

#include "calendar/perfinoptsettings.h"

class CFensterPerFin;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;

class CPerFinOptSettingsPP final : public QWidget {
    Q_OBJECT
public:
    // Control numbers of the page.
    static constexpr int kGewichtung = 10881;
    static constexpr int kGleichmaessig = 10884;
    static constexpr int kSoll = 10886;
    static constexpr int kMinMax = 10888;
    static constexpr int kMin = 10889;
    static constexpr int kMax = 10891;
    static constexpr int kIndividuell = 10893;
    static constexpr int kWertKorrektur = 10895;

    CPerFinOptSettingsPP(CFensterPerFin& fenster, char art, QWidget* parent = nullptr);

    // The controls into the copy.
    void DatenAustausch();
    // The descriptor holds no settings of the kind, or others than the copy.
    [[nodiscard]] bool IstGeaendert() const;
    // Creates the kind's settings when missing and, when they differ, takes
    // the copy over and marks the document modified.
    void Speichern();

    [[nodiscard]] const CPerFinOptSettings& Kopie() const { return m_Kopie; }
    [[nodiscard]] char Art() const { return m_Kopie.m_cArt; }

signals:
    // A control changed (the copy is up to date).
    void geaendert();

private:
    CFensterPerFin& m_Fenster;
    CPerFinOptSettings m_Kopie;
    QSlider* m_pGleichmaessig = nullptr;
    QSlider* m_pSoll = nullptr;
    QLineEdit* m_pMin = nullptr;
    QLineEdit* m_pMax = nullptr;
    QCheckBox* m_pIndividuell = nullptr;
    QLineEdit* m_pWertKorrektur = nullptr;
};

class CPerFinOptSettingsPS final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kUebernehmen = 12321;
    static constexpr int kHilfe = 9;

    CPerFinOptSettingsPS(CFensterPerFin& fenster, const QString& titel, QWidget* parent = nullptr);

    [[nodiscard]] QTabWidget* Seiten() const { return m_pSeiten; }
    [[nodiscard]] CPerFinOptSettingsPP* Seite(int index) const;
    [[nodiscard]] QPushButton* Uebernehmen() const { return m_pUebernehmen; }
    [[nodiscard]] QPushButton* Ok() const { return m_pOk; }

private:
    void ApplyZustand();

    QTabWidget* m_pSeiten = nullptr;
    std::vector<CPerFinOptSettingsPP*> m_apSeiten;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pUebernehmen = nullptr;
};

// Registers the sheet as the question before a distribution.
void PerFinEinstellungenAnmelden();
