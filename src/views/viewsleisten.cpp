#include "views/viewsleisten.h"

#include <array>

#include "document/fensterleisten.h"

namespace {

// clang-format off
// The mask windows' bars.
constexpr std::array kStammdatenMaske{32090, 32019, 32021, 32068, 32037, 0, 32038, 32092, 32035, 0, 32022, 0, 32081, 32056, 0, 32071, 32042};
constexpr std::array kUnterrichtsMaske{32069, 0, 32090, 32019, 32021, 32068, 0, 32037, 32082, 32040, 0, 32080, 32039, 0, 32097, 32022, 32081, 32092, 0, 32088, 32035, 0, 32076, 0, 32071, 32042};
constexpr std::array kStundentafelMaske{32021, 32068, 32038, 0, 35253, 35252, 35251, 35258, 0, 32071, 32042};
constexpr std::array<SLeistenLayout, 3> kLayouts{{
    {toolbarressource::kStammdatenMaske, kStammdatenMaske},
    {toolbarressource::kUnterrichtsMaske, kUnterrichtsMaske},
    {toolbarressource::kStundentafelMaske, kStundentafelMaske},
}};
// The texts of the buttons, by command.
constexpr auto kTexte = std::to_array<SKnopfBeschriftung>({
    {32019, 0, "Felder der Ansicht"},
    {32021, 0, "Neu"},
    {32022, 6600, {}},
    {32029, 16530, {}},
    {32034, 0, "Ansicht zeigen"},
    {32035, 6608, {}},
    {32036, 6613, {}},
    {32037, 6601, {}},
    {32038, 6609, {}},
    {32039, 6602, {}},
    {32040, 6604, {}},
    {32041, 6605, {}},
    {32042, 0, "Einstellungen"},
    {32044, 8024, {}},
    {32045, 6606, {}},
    {32046, 6611, {}},
    {32052, 6603, {}},
    {32053, 22200, {}},
    {32054, 16108, {}},
    {32055, 22204, {}},
    {32056, 6612, {}},
    {32057, 22202, {}},
    {32058, 22203, {}},
    {32068, -903603, {}},
    {32071, 1008, {}},
    {32073, 11565, {}},
    {32076, 49016, {}},
    {32080, 61140, {}},
    {32081, 61130, {}},
    {32082, 61135, {}},
    {32083, 22217, {}},
    {32086, 22208, {}},
    {32088, 61370, {}},
    {32090, 18006, {}},
    {32092, 8119, {}},
    {32097, 0, "Geeigneten Unterricht für den eingestellten Lehrer suchen"},
    {32100, 40645, {}},
    {32122, 22214, {}},
    {32123, 22215, {}},
    {32124, 0, "Sperrung"},
    {35185, 8130, {}},
    {35251, 61665, {}},
    {35252, 49105, {}},
    {35253, 9036, {}},
    {35258, 0, "Klasse aus der Stundentafel entfernen"},
});
// clang-format on

constexpr SFensterLeisten kLeisten{kLayouts, kTexte};

}  // namespace

const SFensterLeisten& ViewsLeisten() { return kLeisten; }
