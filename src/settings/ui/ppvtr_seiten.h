#pragma once
// The pages of the substitution settings sheet: the absence header of
// printed lists, the day texts with two input rules, the counting of
// substitutions, the ranking factors of the teacher proposals, and the
// pages of the notifications and of the kinds' colours. Each page copies
// its values when it is made and writes them back when it is saved.

#include <array>

#include "settings/ui/dlgpropertysheet.h"
#include "substitution/vtrsettings_werte.h"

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

// The notification settings; their values come with the notifications.
class CPPSubstMsg : public CDlgPropertyPage {
    Q_OBJECT
public:
    explicit CPPSubstMsg(QWidget* parent = nullptr);
    void Speichern() override {}
};

// The colours of the substitution kinds; the list comes with the colours
// of the substitution views.
class CPPVtrAnsicht : public CDlgPropertyPage {
    Q_OBJECT
public:
    explicit CPPVtrAnsicht(QWidget* parent = nullptr);
    void Speichern() override {}
};
