#pragma once
// The commands of the settings folder's own windows: the school data and the
// substitution settings. Their numbers are named here, their records stand
// in settingsbefehle.cpp; CSettingsModul hands them over, the interface
// module registers the handlers.

#include <span>

struct SBefehl;

namespace befehl {
inline constexpr int kSchuldaten = 30019;
inline constexpr int kVtrEinstellungen = 30153;
}  // namespace befehl

// The records of these commands, which the module hands over in its Anmelden.
[[nodiscard]] std::span<const SBefehl> SettingsBefehle();
