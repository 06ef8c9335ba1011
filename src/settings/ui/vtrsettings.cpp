#include "settings/ui/vtrsettings.h"

#include <array>

#include "base/texttabelle.h"
#include "settings/ui/ppvtr_seiten.h"

namespace {

// The pages' dialog templates, in the sheet's order.
constexpr std::array<int, 6> kVtrSettingsVorlagen{2106, 2108, 2070, 2095, 4245, 4212};

}  // namespace

CVtrSettings::CVtrSettings(const std::string& titel, QWidget* parent, int startSeite)
    : CDlgPropertySheet(titel, parent, startSeite)
{
    AddPage(new CPropVtrAbsKopf(this), "Absenzkopf");
    AddPage(new CPropVtrTagText(this), "Sonstiges");
    AddPage(new CPropVtrZaehler(this), "Vtr-Zähler");
    AddPage(new CPropVVGewichtung(this), "Gewichtung");
    AddPage(new CPPSubstMsg(this), "Vertretungsnachrichten");
    AddPage(new CPPVtrAnsicht(this), "Farbeinstellungen");
    StartSeiteZeigen();
}

CVtrSettings::~CVtrSettings() = default;

int CVtrSettings::GetHilfeId(int seite) const
{
    return seite >= 0 && seite < static_cast<int>(kVtrSettingsVorlagen.size())
               ? kVtrSettingsVorlagen[static_cast<std::size_t>(seite)]
               : 0;
}

void CVtrSettingsOeffnen(QWidget* parent, void (*ausfuehren)(CVtrSettings&))
{
    CVtrSettings sheet(LinguaText(6512, 1), parent, 0);
    sheet.SetDbAktionArt(CVtrSettings::kDbAktionArt);
    if (ausfuehren != nullptr) {
        ausfuehren(sheet);
    } else {
        sheet.exec();
    }
}
