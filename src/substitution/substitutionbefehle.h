#pragma once
// The commands of the substitution planning's own handlers: the switch into
// and out of it, the teacher reduction and the substitution statistics (menu
// and toolbar). Their numbers are named here, their records stand in
// substitutionbefehle.cpp; CSubstitutionModul hands them over, the interface
// module registers the handlers.

#include <span>

struct SBefehl;

namespace befehl {
inline constexpr int kVtrSchalter = 30113;
inline constexpr int kLehrerReduktion = 30253;
inline constexpr int kVtrStatistik = 30165;
inline constexpr int kVtrStatistikKnopf = 35302;
}  // namespace befehl

// The records of these commands, which the module hands over in its Anmelden.
[[nodiscard]] std::span<const SBefehl> SubstitutionBefehle();
