#pragma once
// The commands of the settings folder's own windows: the time grid, the
// school data, the report settings, the substitution settings and the
// set-up wizard. Their numbers are named here, their records stand in
// settingsbefehle.cpp; CSettingsModul hands them over, the interface module
// registers the handlers. The time grid's and the report settings' numbers
// stand in document/befehle.h and the wizard's in document/neuesdokument.h,
// as the document's enabling and its new school run them.

#include <span>

#include "substitution/substitutionbefehle.h"

struct SBefehl;

namespace befehl {
inline constexpr int kSchuldaten = 30019;
}  // namespace befehl

// The records of these commands, which the module hands over in its Anmelden.
[[nodiscard]] std::span<const SBefehl> SettingsBefehle();
