#include "views/maskenleiste.h"

#include <string_view>

#include "views/mask0.h"
#include "views/viewsleisten.h"

SMaskenLeiste MaskenLeiste(char art, std::uint16_t typ, bool alle, bool light, bool infoModus, bool vertretung)
{
    SMaskenLeiste leiste;
    leiste.formZu = light || infoModus;
    const auto hinzu = [&leiste](std::initializer_list<int> knoepfe) {
        leiste.ohne.insert(leiste.ohne.end(), knoepfe);
    };
    const bool klr = art == 'K' || art == 'L' || art == 'R';
    if (typ == masktyp::kSd) {
        if (art == 'S') {
            leiste.ressource = toolbarressource::kStundentafelMaske;
            return leiste;
        }
        if (infoModus) return leiste;
        leiste.ressource = toolbarressource::kStammdatenMaske;
        if (art != 'K') hinzu({32056});
        if (!vertretung || !klr) hinzu({32081});
        if (std::string_view("=EHMW").find(art) != std::string_view::npos) {
            hinzu({32019, 32035, 32022, 32071, 32092, 35185});
        }
        if (art == 'G') hinzu({32035, 32022});
        if (art == 'T') hinzu({32022});
        hinzu({32069});
        if (!klr) hinzu({35185});
        if (light) hinzu({32019, 32035, 32037, 32038, 32042, 32092});
        return leiste;
    }
    if (typ == masktyp::kUn) {
        if (infoModus) return leiste;
        leiste.ressource = toolbarressource::kUnterrichtsMaske;
        hinzu({32036});
        if (light) hinzu({32019, 32037, 32038, 32042, 32039, 32045, 32046, 32040, 32041, 32081, 32092, 32088});
        if (art != 'L' || alle || light) hinzu({32097});
        return leiste;
    }
    return leiste;
}
