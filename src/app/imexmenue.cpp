#include "app/imexmenue.h"

#include <algorithm>
#include <array>

#include "base/landtabelle.h"
#include "interfaces/austria/austriabefehle.h"
#include "interfaces/estat/estatbefehle.h"
#include "interfaces/germany/germanybefehle.h"
#include "interfaces/other/otherbefehle.h"

namespace {

// clang-format off
constexpr std::array kTabelle{
    SImExMenuZeile{1, befehl::kUpisRap, 1, 0},
    SImExMenuZeile{1, befehl::kMdlAbrechnung, 1, 1},
    SImExMenuZeile{1, befehl::kFremdlehrerMdl, 1, 0},
    SImExMenuZeile{1, 0, 1, 1},
    SImExMenuZeile{1, befehl::kJanos, 1, 1},
    SImExMenuZeile{1, befehl::kPdak, 1, 1},
    SImExMenuZeile{1, befehl::kSchueSta, 1, 1},
    SImExMenuZeile{1, befehl::kZeus, 1, 1},
    SImExMenuZeile{6, befehl::kProEco, 0, 1},
    SImExMenuZeile{9, befehl::kEduc, 1, 0},
    SImExMenuZeile{9, befehl::kEscada, 1, 1},
    SImExMenuZeile{9, befehl::kLagapes, 1, 1},
    SImExMenuZeile{2, befehl::kIbis, 1, 0},
    SImExMenuZeile{2, befehl::kAtlantis, 1, 0},
    SImExMenuZeile{2, befehl::kMagellan, 1, 0},
    SImExMenuZeile{2, befehl::kSPlan, 1, 0},
    SImExMenuZeile{2, befehl::kSchuldatentransfer, 1, 0},
    SImExMenuZeile{2, befehl::kXxlTools, 1, 0},
    SImExMenuZeile{2, befehl::kWinprosa, 1, 0},
    SImExMenuZeile{2, befehl::kEStat, 1, 0},
    SImExMenuZeile{2, befehl::kBayernDedUD, 1, 1},
    SImExMenuZeile{2, befehl::kWinKD, 1, 0},
    SImExMenuZeile{2, befehl::kBrandenburgStatistik, 1, 0},
    SImExMenuZeile{2, befehl::kBremenAusfallstatistik, 1, 0},
    SImExMenuZeile{2, befehl::kHessenLusd, 1, 1},
    SImExMenuZeile{2, befehl::kMvStatistik, 1, 0},
    SImExMenuZeile{2, befehl::kNiedersachsenStabil, 1, 1},
    SImExMenuZeile{2, befehl::kBbsPlanung, 1, 0},
    SImExMenuZeile{2, befehl::kNrwMehrarbeit, 1, 0},
    SImExMenuZeile{2, befehl::kRheinlandPfalz, 1, 0},
    SImExMenuZeile{14, befehl::kGas, 0, 1},
    SImExMenuZeile{16, befehl::kSice, 1, 1},
    SImExMenuZeile{16, befehl::kSaga, 1, 1},
    SImExMenuZeile{16, befehl::kSeneca, 1, 1},
    SImExMenuZeile{16, befehl::kGestIB, 1, 1},
    SImExMenuZeile{3, befehl::kGep, 0, 1},
    SImExMenuZeile{7, befehl::kMagister, 0, 1},
    SImExMenuZeile{7, befehl::kUnio, 0, 1},
    SImExMenuZeile{12, befehl::kPhoenix, 1, 0},
    SImExMenuZeile{12, befehl::kSims, 1, 1},
    SImExMenuZeile{12, befehl::kBromcom, 1, 1},
    SImExMenuZeile{11, befehl::kTimetablingReturns, 0, 0},
    SImExMenuZeile{11, befehl::kDataset, 0, 0},
    SImExMenuZeile{8, befehl::kSuedtirolSollplan, 0, 0},
    SImExMenuZeile{4, befehl::kIstAnbindung, 0, 1},
    SImExMenuZeile{22, befehl::kEduMaster, 0, 0},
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
