#include "app/imexmenue.h"

#include <algorithm>
#include <array>

#include "base/landtabelle.h"

namespace {

// clang-format off
constexpr std::array kTabelle{
    SImExMenuZeile{1, 30123, 1, 0},
    SImExMenuZeile{1, 30124, 1, 1},
    SImExMenuZeile{1, 30126, 1, 0},
    SImExMenuZeile{1, 0, 1, 1},
    SImExMenuZeile{1, 30182, 1, 1},
    SImExMenuZeile{1, 30122, 1, 1},
    SImExMenuZeile{1, 30110, 1, 1},
    SImExMenuZeile{1, 30250, 1, 1},
    SImExMenuZeile{6, 30194, 0, 1},
    SImExMenuZeile{9, 30158, 1, 0},
    SImExMenuZeile{9, 30243, 1, 1},
    SImExMenuZeile{9, 30139, 1, 1},
    SImExMenuZeile{2, 30143, 1, 0},
    SImExMenuZeile{2, 30221, 1, 0},
    SImExMenuZeile{2, 30239, 1, 0},
    SImExMenuZeile{2, 30232, 1, 0},
    SImExMenuZeile{2, 30161, 1, 0},
    SImExMenuZeile{2, 30130, 1, 0},
    SImExMenuZeile{2, 30157, 1, 0},
    SImExMenuZeile{2, 30172, 1, 0},
    SImExMenuZeile{2, 30067, 1, 1},
    SImExMenuZeile{2, 30138, 1, 0},
    SImExMenuZeile{2, 30134, 1, 0},
    SImExMenuZeile{2, 30222, 1, 0},
    SImExMenuZeile{2, 30068, 1, 1},
    SImExMenuZeile{2, 30241, 1, 0},
    SImExMenuZeile{2, 30082, 1, 1},
    SImExMenuZeile{2, 30159, 1, 0},
    SImExMenuZeile{2, 30286, 1, 0},
    SImExMenuZeile{2, 30097, 1, 0},
    SImExMenuZeile{14, 30164, 0, 1},
    SImExMenuZeile{16, 30237, 1, 1},
    SImExMenuZeile{16, 30245, 1, 1},
    SImExMenuZeile{16, 30267, 1, 1},
    SImExMenuZeile{16, 30294, 1, 1},
    SImExMenuZeile{3, 30071, 0, 1},
    SImExMenuZeile{7, 30248, 0, 1},
    SImExMenuZeile{7, 30283, 0, 1},
    SImExMenuZeile{12, 30101, 1, 0},
    SImExMenuZeile{12, 30069, 1, 1},
    SImExMenuZeile{12, 30066, 1, 1},
    SImExMenuZeile{11, 30121, 0, 0},
    SImExMenuZeile{11, 30102, 0, 0},
    SImExMenuZeile{8, 30233, 0, 0},
    SImExMenuZeile{4, 30070, 0, 1},
    SImExMenuZeile{22, 30178, 0, 0},
};
// clang-format on
static_assert(kTabelle.size() == 46);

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

std::span<const SImExMenuZeile> ImExMenuTable() { return kTabelle; }

std::vector<SImExMenuPunkt> BuildImExMenu(int modus, bool light, std::string_view schulLand)
{
    std::vector<SImExMenuPunkt> punkte;
    const auto angeboten = [light](const SImExMenuZeile& zeile) { return !light || zeile.light != 0; };
    if (modus == imexmenue::kNurLand && !schulLand.empty() && schulLand != "  ") {
        for (const SImExMenuZeile& zeile : kTabelle) {
            if (!angeboten(zeile) || zeile.befehl <= 0) continue;
            if (zeile.land == 0 || ImExLandCode(zeile.land) == schulLand) punkte.push_back(BefehlsPunkt(zeile.befehl));
        }
        return punkte;
    }
    if (modus == imexmenue::kAlle) {
        for (const SImExMenuZeile& zeile : kTabelle) {
            if (angeboten(zeile) && zeile.befehl > 0) punkte.push_back(BefehlsPunkt(zeile.befehl));
        }
        return punkte;
    }
    int letztesLand = -1;
    std::size_t unter = 0;  // the position of the current submenu
    for (const SImExMenuZeile& zeile : kTabelle) {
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
    const auto it = std::ranges::find_if(kTabelle, [befehl](const SImExMenuZeile& z) { return z.befehl == befehl; });
    return it != kTabelle.end() && it->unter != 0 ? 3 : 1;
}
