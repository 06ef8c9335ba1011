// What the main menus' popups get when they open.
#include "app/menues.h"

#include <algorithm>

#include "app/befehle.h"

namespace {

constexpr std::size_t kMailenPosition = 13;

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
