#include "app/imexmenue.h"

#include <algorithm>

#include "base/landtabelle.h"
#include "document/befehle.h"

namespace {

// The rows in menu order, from the records that name a place in the country
// part: a separator row (command 0) stands before a record that asks for one,
// in its country's arrangement.
std::vector<SImExMenuZeile> Tabelle()
{
    std::vector<const SBefehl*> platziert;
    const std::vector<SBefehl> alle = Befehlstabelle();
    for (const SBefehl& b : alle) {
        if (b.imex.rang > 0) platziert.push_back(&b);
    }
    std::ranges::sort(platziert, [](const SBefehl* a, const SBefehl* b) { return a->imex.rang < b->imex.rang; });
    std::vector<SImExMenuZeile> zeilen;
    for (const SBefehl* b : platziert) {
        const SImExPlatz& p = b->imex;
        if (p.trennerDavor) zeilen.push_back({p.land, 0, p.unter ? 1 : 0, p.light ? 1 : 0});
        zeilen.push_back({p.land, b->id, p.unter ? 1 : 0, p.light ? 1 : 0});
    }
    return zeilen;
}

std::string_view ImExLandCode(int land)
{
    const LandEntry* eintrag = GetLandEntry(land);
    return eintrag != nullptr ? eintrag->code : std::string_view();
}

int ImExLandTitel(int land)
{
    const LandEntry* eintrag = GetLandEntry(land);
    return eintrag != nullptr ? eintrag->textNr : 0;
}

SImExMenuPunkt BefehlsPunkt(int befehl) { return SImExMenuPunkt{befehl, 0, {}}; }

}  // namespace

std::vector<SImExMenuZeile> ImExMenuTable() { return Tabelle(); }

std::vector<SImExMenuPunkt> BuildImExMenu(int modus, bool light, std::string_view schulLand)
{
    std::vector<SImExMenuPunkt> punkte;
    const std::vector<SImExMenuZeile> tabelle = Tabelle();
    const auto angeboten = [light](const SImExMenuZeile& zeile) { return !light || zeile.light != 0; };
    if (modus == imexmenue::kNurLand && !schulLand.empty() && schulLand != "  ") {
        for (const SImExMenuZeile& zeile : tabelle) {
            if (!angeboten(zeile) || zeile.befehl <= 0) continue;
            if (zeile.land == 0 || ImExLandCode(zeile.land) == schulLand) punkte.push_back(BefehlsPunkt(zeile.befehl));
        }
        return punkte;
    }
    if (modus == imexmenue::kAlle) {
        for (const SImExMenuZeile& zeile : tabelle) {
            if (angeboten(zeile) && zeile.befehl > 0) punkte.push_back(BefehlsPunkt(zeile.befehl));
        }
        return punkte;
    }
    int letztesLand = -1;
    std::size_t unter = 0;  // the position of the current submenu
    for (const SImExMenuZeile& zeile : tabelle) {
        if (!angeboten(zeile)) continue;
        std::vector<SImExMenuPunkt>* ziel = &punkte;
        if (zeile.unter != 0) {
            if (zeile.land != letztesLand) {
                unter = punkte.size();
                punkte.push_back(SImExMenuPunkt{0, ImExLandTitel(zeile.land), {}});
                letztesLand = zeile.land;
            }
            ziel = &punkte[unter].kinder;
        }
        ziel->push_back(BefehlsPunkt(zeile.befehl));
    }
    return punkte;
}

int ImExMenuState(int modus, int befehl)
{
    if (modus == imexmenue::kNurLand) return 3;
    if (modus != imexmenue::kProLand) return 1;
    const SBefehl* b = FindeBefehl(befehl);
    return b != nullptr && b->imex.rang > 0 && b->imex.unter ? 3 : 1;
}
