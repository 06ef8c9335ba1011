#include "app/registrierung.h"

#include "base/happ.h"
#include "base/pfade.h"

namespace {

constexpr int kRegistrierungProfil = 1;
constexpr int kErzwingen = 2;

}  // namespace

int IsClassRegistered(const std::string& klassenId, std::string& pfad)
{
    if (klassenId != kGridKlassenId) return -1;
    pfad = "built-in";
    return 0;
}

int RegisterControls(bool /*erzwingen*/)
{
    // The grid is part of the program and no system library needs
    // registering on this platform.
    std::string pfad;
    return IsClassRegistered(kGridKlassenId, pfad) == 0 ? 0 : 3;
}

void GridRegistrierungPruefen(const CHApp& app, bool rGehalten)
{
    const std::string section = "OLE" + std::string(kVersionsJahr);
    const bool erzwingen = app.GetSettingInt(section, "registered", 0, kRegistrierungProfil) == kErzwingen || rGehalten;
    if (RegisterControls(erzwingen) == 0) app.WriteSettingInt(section, "registered", 1, kRegistrierungProfil);
}
