#pragma once
// The pages of the substitution settings sheet: the absence header of
// printed lists, the day texts with two input rules, the counting of
// substitutions, the ranking factors of the teacher proposals, and the
// pages of the notifications and of the kinds' colours. Each page copies
// its values when it is made and writes them back when it is saved.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "settings/ui/dlgpropertysheet.h"
#include "substitution/vtranzeige_farben.h"
#include "substitution/vtrsettings_werte.h"

class CVSFlexGridEx;
class QCheckBox;
class QLineEdit;
class QRadioButton;

class CPropVtrAbsKopf : public CDlgPropertyPage {
    Q_OBJECT
public:
    explicit CPropVtrAbsKopf(QWidget* parent = nullptr);
    void Speichern() override;

private:
    QCheckBox* m_pKlassen = nullptr;
    QCheckBox* m_pLehrer = nullptr;
    QCheckBox* m_pRaeume = nullptr;
    QCheckBox* m_pRahmen = nullptr;
    QLineEdit* m_pGroesse = nullptr;
};

class CPropVtrTagText : public CDlgPropertyPage {
    Q_OBJECT
public:
    explicit CPropVtrTagText(QWidget* parent = nullptr);
    void Speichern() override;

private:
    QLineEdit* m_pGroesse = nullptr;
    QCheckBox* m_pRahmen = nullptr;
    QCheckBox* m_pFach = nullptr;
    QCheckBox* m_pGrund = nullptr;
};

class CPropVtrZaehler : public CDlgPropertyPage {
    Q_OBJECT
public:
    // The two values of the state "HAMB" and their labels only there.
    explicit CPropVtrZaehler(QWidget* parent = nullptr);
    void Speichern() override;

private:
    // What is counted, in the order of the model's switches.
    std::array<QCheckBox*, 7> m_apWas{};
    std::array<QRadioButton*, 3> m_apWie{};
    std::array<QRadioButton*, 4> m_apZeitraum{};
    QCheckBox* m_pNurMitGrund = nullptr;
    QLineEdit* m_pMarken = nullptr;
    QLineEdit* m_pMaxZaehler = nullptr;
    QLineEdit* m_pHamb1 = nullptr;  // null outside "HAMB"
    QLineEdit* m_pHamb2 = nullptr;
    vtrsettings::CZaehlerWerte m_Werte;
};

class CPropVVGewichtung : public CDlgPropertyPage {
    Q_OBJECT
public:
    explicit CPropVVGewichtung(QWidget* parent = nullptr);
    void Speichern() override;

private:
    std::array<QLineEdit*, 7> m_apGewichte{};  // in the model's order
    QLineEdit* m_pStatKz = nullptr;
};

// "Vertretungsnachrichten": the number of days and the two switches of the
// substitution notifications; written back at once when saved.
class CPPSubstMsg : public CDlgPropertyPage {
    Q_OBJECT
public:
    explicit CPPSubstMsg(QWidget* parent = nullptr);
    // Refuses a number of days outside 0-99.
    bool Anwenden() override;
    void Speichern() override;

private:
    QLineEdit* m_pTage = nullptr;
    QCheckBox* m_pNurNeue = nullptr;
    QCheckBox* m_pNurBenachrichtigungen = nullptr;
};

// "Farbeinstellungen": the text and background colour of each kind of
// substitution, on a copy of the school's list that saving puts back.
class CPPVtrAnsicht : public CDlgPropertyPage {
    Q_OBJECT
public:
    static constexpr int kSpalteArt = 0;
    static constexpr int kSpalteText = 1;
    static constexpr int kSpalteHintergrund = 2;

    explicit CPPVtrAnsicht(QWidget* parent = nullptr);
    ~CPPVtrAnsicht() override;
    void Speichern() override;

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] const CVtrFarbListe& Farben() const { return m_aFarben; }
    // A colour cell of a data row: the colour dialog, then the chosen
    // colour (black kept as 0x010101); a cancelled dialog changes nothing.
    void FarbeWaehlen(int zeile, int spalte);
    // The colour of a colour cell cleared.
    void FarbeLoeschen(int zeile, int spalte);
    // The colour dialog: the start colour in, the chosen colour or none out.
    using Farbwahl = std::function<std::optional<std::uint32_t>(std::uint32_t)>;
    void SetFarbwahl(Farbwahl wahl) { m_Farbwahl = std::move(wahl); }

private:
    void FarbeZeigen(int zeile);
    VtrFarbe* Eintrag(int zeile, int spalte);

    CVSFlexGridEx* m_pGrid = nullptr;
    CVtrFarbListe m_aFarben;
    Farbwahl m_Farbwahl;
};
