#include "app/diverseseiten.h"

#include <array>

namespace {

constexpr std::array<SDiverseSeite, 10> kDiverseSeiten{{
    {"CPropSulSave", 4064, "Sichern", false},
    {"CPPDateiablage", 4047, "Dateiablage", false},
    {"CPPStundenplan", 4071, "Stundenplan", false},
    {"CPPAnpassen", 4095, "Anpassen", false},
    {"CPropSulEinst", 2011, "Wertrechnung", true},
    {"CPPWarnungen", 5044, "Warnungen", false},
    {"CPPHtml", 4152, "HTML", true},
    {"CPPMailSettings", 4168, "E-Mail", false},
    {"CPPPerioden", 5054, "Perioden", true},
    {"CPPAutoInfo", 4242, "AutoInfo", false},
}};

}  // namespace

std::vector<SDiverseSeite> DiverseSeiten(bool light)
{
    std::vector<SDiverseSeite> seiten;
    for (const SDiverseSeite& seite : kDiverseSeiten) {
        if (!light || !seite.nichtLight) seiten.push_back(seite);
    }
    return seiten;
}

int DiversePageHelpId(std::string_view klasse)
{
    for (const SDiverseSeite& seite : kDiverseSeiten) {
        if (seite.klasse == klasse) return seite.hilfeId;
    }
    return 0;
}
