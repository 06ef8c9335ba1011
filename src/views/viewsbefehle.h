#pragma once
// The commands of the special views: the day lists, the break supervisions,
// the stand-by window and the substitution proposal. Their numbers are named
// here, their records stand in viewsbefehle.cpp; CViewsModul hands them
// over, the interface module registers the handlers.

#include <span>

struct SBefehl;

namespace befehl {
inline constexpr int kTagesListen = 30170;
inline constexpr int kPausenaufsicht = 30118;
inline constexpr int kBereitschaft = 30168;
inline constexpr int kVorschlagMenue = 32051;
}  // namespace befehl

// The records of these commands, which the module hands over in its Anmelden.
[[nodiscard]] std::span<const SBefehl> ViewsBefehle();
