#pragma once
// The commands the planning folder handles: the diagnosis window and the
// total diagnosis. Their numbers are named here, their records stand in
// planningbefehle.cpp; CPlanningModul hands them over, the interface module
// registers the handlers.

#include <span>

struct SBefehl;

namespace befehl {
inline constexpr int kDiagnose = 30025;
inline constexpr int kTotalDiagnose = 30184;
}  // namespace befehl

// The records of these commands, which the module hands over in its Anmelden.
[[nodiscard]] std::span<const SBefehl> PlanningBefehle();
