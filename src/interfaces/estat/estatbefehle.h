#pragma once
// The command of the statistics export: its sheet. Its number is named here,
// its record stands in estatbefehle.cpp; CEStatModul hands it over, the
// interface module registers the handler (ui/estatuimodul.cpp).

#include <span>

struct SBefehl;

namespace befehl {
inline constexpr int kEStat = 30172;
}  // namespace befehl

// The records of these commands, which the module hands over in its Anmelden.
[[nodiscard]] std::span<const SBefehl> EStatBefehle();
