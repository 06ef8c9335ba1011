#pragma once
// CPPAutoInfo: the page "AutoInfo" of the miscellaneous settings: when the
// static and the monitor Info export run by themselves. The page reads its
// fourteen keys when it is built, so the sheet's OK stores them also when
// the page was never shown; storing restarts the AutoInfo scheduler.

#include <array>

#include "settings/autoinfo_einst.h"
#include "settings/ui/dlgpropertysheet.h"

class CInfoAusgabe;
class QCheckBox;
class QLineEdit;

class CPPAutoInfo : public CDlgPropertyPage {
    Q_OBJECT
public:
    CPPAutoInfo(QWidget* parent, CInfoAusgabe& info);

    // Reads the time fields; a bad one shows 42015.1, takes the focus and
    // refuses.
    bool Anwenden() override;
    // Stores what the controls hold (the time fields already checked).
    void Speichern() override;

    // Controls of the set (0 static, 1 monitor).
    enum EKnopf { kSpeichern, kSchliessen, kUhrzeit, kIntervall, kBestaetigen, kKnoepfe };
    [[nodiscard]] QCheckBox& Knopf(int satz, EKnopf knopf) const;
    [[nodiscard]] QLineEdit& Zeit(int satz) const;
    [[nodiscard]] QLineEdit& Minuten(int satz) const;

private:
    struct SGruppe {
        std::array<QCheckBox*, kKnoepfe> knoepfe{};
        QLineEdit* zeit = nullptr;
        QLineEdit* minuten = nullptr;
    };
    void Freigeben();

    CInfoAusgabe& m_Info;
    CAutoInfoEinstellungen m_Werte;
    std::array<SGruppe, 2> m_aGruppen{};
};
