#pragma once
// The school-data window's view and sheet: CSchuldatenForm holds the sheet
// CSchuldatenPropSheet with the general page CPPSchuldaten, the overview
// CPropSulAnz and the values CSulWerte, and the buttons OK (apply and
// close), Cancel (close), Apply and Help.

#include <array>
#include <functional>

#include <QWidget>

#include "settings/schuldaten_allg.h"
#include "settings/ui/dlgpropertysheet.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

class CPPSchuldaten : public CPropertyPageHorix {
    Q_OBJECT
public:
    explicit CPPSchuldaten(QWidget* parent);

    // The fields from the model.
    void Laden();
    // The checks, then the apply into the model; false when a field is
    // refused (the focus goes to it).
    bool Anwenden() override;
    void Speichern() override;

    [[nodiscard]] CSchuldatenAllg& Werte() { return m_Werte; }
    [[nodiscard]] QComboBox& LandCombo() const { return *m_pLand; }
    [[nodiscard]] QComboBox& RegionCombo() const { return *m_pRegion; }
    [[nodiscard]] QDateEdit& VonDatum() const { return *m_pVon; }
    [[nodiscard]] QDateEdit& BisDatum() const { return *m_pBis; }
    [[nodiscard]] QSpinBox& WochenTypen() const { return *m_pWochenTypen; }
    [[nodiscard]] QLineEdit& Schulart() const { return *m_pSchulart; }
    [[nodiscard]] QLineEdit& SchulNummer() const { return *m_pSchulNummer; }
    [[nodiscard]] QCheckBox& Tageszeiten() const { return *m_pTageszeiten; }

    // Marks the window busy while the school year is set.
    std::function<void(bool)> m_fnBeschaeftigt;

private:
    void LandGewaehlt();
    void RegionGewaehlt();
    void RegionenFuellen();
    void FelderNachWerten();

    CSchuldatenAllg m_Werte;
    QLabel* m_pName1 = nullptr;
    QLabel* m_pName2 = nullptr;
    QDateEdit* m_pVon = nullptr;
    QDateEdit* m_pBis = nullptr;
    QSpinBox* m_pWochenTypen = nullptr;
    QComboBox* m_pLand = nullptr;
    QComboBox* m_pRegion = nullptr;
    QLineEdit* m_pSchulart = nullptr;
    QLineEdit* m_pSchulNummer = nullptr;
    QCheckBox* m_pTageszeiten = nullptr;
    bool m_bFuellen = false;
};

// The overview page: the counts of the main lists.
class CPropSulAnz : public QWidget {
    Q_OBJECT
public:
    explicit CPropSulAnz(QWidget* parent);
    void Auffrischen();
    [[nodiscard]] const std::array<QLabel*, 5>& Texte() const { return m_apTexte; }

private:
    std::array<QLabel*, 5> m_apTexte{};
};

// The values page: the value sums of the teachers.
class CSulWerte : public QWidget {
    Q_OBJECT
public:
    explicit CSulWerte(QWidget* parent);
    void Auffrischen();
    [[nodiscard]] const std::array<QLabel*, 5>& Texte() const { return m_apTexte; }

private:
    std::array<QLabel*, 5> m_apTexte{};
};

class CSchuldatenPropSheet : public QWidget {
    Q_OBJECT
public:
    explicit CSchuldatenPropSheet(QWidget* parent);

    // Apply (12321): with the right for item 1 and its database action the
    // pages are applied in order up to the first that refuses. True when
    // every page took its values.
    bool OnApply();
    // OK: applies and closes; without the right it closes without saving.
    void OnOk();
    // The help context of the active page.
    [[nodiscard]] int GetHilfeKontext() const;
    // The overview or values page in front is computed again.
    void Auffrischen();

    [[nodiscard]] QTabWidget& Seiten() const { return *m_pSeiten; }
    [[nodiscard]] CPPSchuldaten& Allgemein() const { return *m_pAllg; }
    [[nodiscard]] CPropSulAnz& Ueberblick() const { return *m_pAnz; }
    [[nodiscard]] CSulWerte& WerteSeite() const { return *m_pWerte; }
    [[nodiscard]] QPushButton& OkKnopf() const { return *m_pOk; }
    [[nodiscard]] QPushButton& UebernehmenKnopf() const { return *m_pUebernehmen; }
    [[nodiscard]] QPushButton& AbbrechenKnopf() const { return *m_pAbbrechen; }

    std::function<void()> m_fnSchliessen;
    std::function<void(bool)> m_fnBeschaeftigt;

private:
    QTabWidget* m_pSeiten = nullptr;
    CPPSchuldaten* m_pAllg = nullptr;
    CPropSulAnz* m_pAnz = nullptr;
    CSulWerte* m_pWerte = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
    QPushButton* m_pUebernehmen = nullptr;
};

class CSchuldatenForm : public QWidget {
    Q_OBJECT
public:
    explicit CSchuldatenForm(QWidget* parent);

    // Makes the sheet at the first initial update.
    void OnInitialUpdate();
    [[nodiscard]] CSchuldatenPropSheet* Sheet() const { return m_pSheet; }

    std::function<void()> m_fnSchliessen;
    std::function<void(bool)> m_fnBeschaeftigt;

protected:
    // Back in the window: the overview or values in front are recomputed.
    void focusInEvent(QFocusEvent* event) override;

private:
    CSchuldatenPropSheet* m_pSheet = nullptr;
};
