// The sums and the difference filter of the values-per-period grid.

#include "input/werteinperioden.h"

#include <cstdlib>

#include "base/wertcodes.h"

namespace {

constexpr std::uint16_t kZelleZahl3 = 3;

bool IstKopfZeile(const SWertePeriodenZeile& zeile) { return zeile.strTitel == "Name" || zeile.strTitel == "U-Nr"; }

}  // namespace

std::string WertePeriodenSumme(const SWertePeriodenZeile& zeile)
{
    const bool wert = zeile.nZelle == kZelleWert;
    if (!wert && zeile.nZelle != kZelleZahl && zeile.nZelle != kZelleZahl3) return {};
    long summe = 0;
    for (const std::string& text : zeile.aPerioden) {
        if (text.empty()) continue;
        const std::string zahl = wert ? WertCodeFromText(text) : text;
        summe += std::strtol(zahl.c_str(), nullptr, 10);
    }
    const std::string text = std::to_string(summe);
    return wert ? WertCodeText(text) : text;
}

bool IsRowEqual(const SWertePeriodenZeile& zeile)
{
    if (zeile.nZelle == kZelleHaken) return true;
    for (const std::string& text : zeile.aPerioden) {
        if (text != zeile.aPerioden.front()) return false;
    }
    return true;
}

void ApplyNurUnterschiede(std::vector<SWertePeriodenZeile>& zeilen)
{
    for (SWertePeriodenZeile& zeile : zeilen) {
        zeile.bSichtbar = IstKopfZeile(zeile) || (zeile.bGezeigt && !IsRowEqual(zeile));
    }
    SWertePeriodenZeile* vorige = nullptr;
    for (SWertePeriodenZeile& zeile : zeilen) {
        if (!zeile.bSichtbar) continue;
        if (vorige != nullptr && IstKopfZeile(*vorige) && vorige->strTitel == zeile.strTitel) vorige->bSichtbar = false;
        vorige = &zeile;
    }
    if (vorige != nullptr && IstKopfZeile(*vorige)) vorige->bSichtbar = false;
}
