#pragma once
// The commands the optimiser folder handles: the weighting window, the team
// optimisation, the optimised plans and the ten stored plans. Their numbers
// are named here, their records stand in optimiserbefehle.cpp;
// COptimiserModul hands them over, the interface module registers the
// handlers.

#include <span>

struct SBefehl;

namespace befehl {
inline constexpr int kGewichtung = 30023;
inline constexpr int kTeamoptimierung = 30185;
inline constexpr int kGespeicherterPlan = 30268;  // the first of the ten stored optimised plans
inline constexpr int kOptimiertePlaene = 30287;
}  // namespace befehl

// The records of these commands, which the module hands over in its Anmelden.
[[nodiscard]] std::span<const SBefehl> OptimiserBefehle();
