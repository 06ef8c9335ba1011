#include "document/toolbarressourcen.h"

#include <array>

#include "document/fensterleisten.h"

namespace {

constexpr std::array kHaupt{57600, 57601, 30036, 0,     57607, 57609, 0,     30127, 0,     30188, 30179, 30204, 0,
                            30021, 30025, 30027, 30028, 0,     30106, 30112, 30113, 30284, 0,     57664};
constexpr std::array kKursplanung{30103, 30104, 30108, 0, 30166, 30186, 30092, 30144};
constexpr std::array kVertretung{30075, 30076, 30078, 30079, 30080, 0, 30170, 30153, 30168, 30096};
constexpr std::array kInfomodul{30131, 30231};
// The template of the user toolbars: 29 buttons, the first 35186.
constexpr std::array kBenutzer{35186, 35187, 35188, 35189, 35190, 35191, 35192, 35193, 35194, 35195,
                               35196, 35197, 35198, 35203, 35185, 30021, 30022, 30024, 30025, 30027,
                               30028, 30032, 30033, 30035, 30065, 30075, 30076, 30078, 30079};
// The Info display's bar: the element buttons, the screen set restored,
// print, preview and about.
constexpr std::array kInfoAnzeige{30000, 30003, 30002, 30001, 0, 30125, 0, 57607, 57609, 0, 57664};
constexpr std::array kAbteilungen{30282};

}  // namespace

std::optional<std::vector<int>> ToolbarRessource(int id)
{
    namespace r = toolbarressource;
    const auto liste = [](std::span<const int> knoepfe) { return std::vector<int>(knoepfe.begin(), knoepfe.end()); };
    switch (id) {
    case r::kHaupt: return liste(kHaupt);
    case r::kKursplanung: return liste(kKursplanung);
    case r::kVertretung: return liste(kVertretung);
    case r::kInfomodul: return liste(kInfomodul);
    case r::kBenutzer: return liste(kBenutzer);
    case r::kInfoAnzeige: return liste(kInfoAnzeige);
    case r::kAbteilungen: return liste(kAbteilungen);
    default: break;
    }
    const auto fenster = FensterLeiste(id);
    if (!fenster) return std::nullopt;
    return liste(*fenster);
}
