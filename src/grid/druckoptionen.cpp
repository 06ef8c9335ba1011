#include "grid/druckoptionen.h"

#include <cstdlib>

#include "base/happ.h"

namespace {

constexpr int kDruckOptionenProfil = 1;  // the program profile

}  // namespace

SFaLeOptionen SFaLeOptionen::AusWert(int wert)
{
    SFaLeOptionen optionen;
    optionen.nOhneDaten = (wert & 1) != 0 ? 1 : 0;
    optionen.nMitIgnorierten = (wert & 2) != 0 ? 1 : 0;
    optionen.nMitKlassen = (wert & 4) != 0 ? 1 : 0;
    return optionen;
}

int SFaLeOptionen::Wert() const
{
    return (nOhneDaten != 0 ? 1 : 0) | (nMitIgnorierten != 0 ? 2 : 0) | (nMitKlassen != 0 ? 4 : 0);
}

SFaLeOptionen SFaLeOptionen::Lesen()
{
    const CHApp* app = CHApp::Get();
    return AusWert(app != nullptr ? app->GetSettingInt("Reports", "FaLeOptions", kVorgabe, kDruckOptionenProfil)
                                  : kVorgabe);
}

void SFaLeOptionen::Schreiben() const
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingInt("Reports", "FaLeOptions", Wert(), kDruckOptionenProfil);
}

SFaZeitOptionen SFaZeitOptionen::AusText(std::string_view text)
{
    SFaZeitOptionen optionen;
    const std::size_t komma = text.find(',');
    const std::string erstes(text.substr(0, komma));
    optionen.nListenProSeite = std::atoi(erstes.c_str());
    optionen.nLangnamen = komma != std::string_view::npos && text.substr(komma + 1) == "0" ? 0 : 1;
    return optionen;
}

std::string SFaZeitOptionen::Text() const
{
    return std::to_string(nListenProSeite) + "," + std::to_string(nLangnamen);
}

SFaZeitOptionen SFaZeitOptionen::Lesen()
{
    const CHApp* app = CHApp::Get();
    return AusText(app != nullptr ? app->GetSettingString("Report", "SubjTime", kVorgabe, kDruckOptionenProfil)
                                  : std::string(kVorgabe));
}

void SFaZeitOptionen::Schreiben() const
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString("Report", "SubjTime", Text(), kDruckOptionenProfil);
}
