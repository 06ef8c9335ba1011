// What the main menus' popups get when they open.
#include "app/menues.h"

#include <algorithm>

#include "document/befehle.h"
#include "app/imexmenue.h"
#include "publishing/publishingbefehle.h"

namespace {

constexpr std::size_t kMailenPosition = 13;
constexpr int kTitelOesterreichAlt = 13004;  // the resource's Austrian submenu

}  // namespace

std::optional<SEinfuegung> PopupEinfuegung(std::span<const int> ids, bool light) {
    if (ids.empty()) return std::nullopt;
    if (ids.front() == befehl::kNeu && !light) {
        if (ids.size() > kMailenPosition && ids[kMailenPosition] == befehl::kMailen) return std::nullopt;
        const auto pos = std::min(ids.size(), kMailenPosition);
        return SEinfuegung{befehl::kMailen, static_cast<int>(pos)};
    }
    if (ids.front() == befehl::kZeitraster && ids.back() != befehl::kLightModus)
        return SEinfuegung{befehl::kLightModus, -1};
    return std::nullopt;
}

bool IstImExPopup(int index, int erster, bool light) {
    return light ? index == 6 && erster == befehl::kFormate
                 : index == 9 && erster == befehl::kExportAltFormat;
}

std::size_t ImExKopfLaenge(std::span<const SMenuEintrag> popup) {
    const auto land = std::ranges::find_if(popup, [](const SMenuEintrag& e) {
        if (e.art == MenuArt::Popup) return e.textNr == kTitelOesterreichAlt;
        return e.art == MenuArt::Befehl && std::ranges::any_of(ImExMenuTable(), [&e](const SImExMenuZeile& z) {
                   return z.befehl == e.id;
               });
    });
    // The head ends with the separator before the interfaces.
    std::size_t kopf = static_cast<std::size_t>(land - popup.begin());
    for (std::size_t i = kopf; i > 0; --i) {
        if (popup[i - 1].art == MenuArt::Trenner) return i;
    }
    return kopf;
}
