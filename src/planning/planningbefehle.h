#pragma once
// The commands of the planning windows: the diagnosis window, the total
// diagnosis, and the planning dialog and planning timetable (also the
// substitution planning's), which the timetable's planning frame opens.
// Their numbers are named here, their records stand in planningbefehle.cpp;
// CPlanningModul hands them over, the interface modules register the
// handlers.

#include <span>

struct SBefehl;

namespace befehl {
inline constexpr int kDiagnose = 30025;
inline constexpr int kTotalDiagnose = 30184;
inline constexpr int kPlanungsdialog = 30027;
inline constexpr int kPlanungsStp = 30028;
inline constexpr int kVtrPlanungsdialog = 30160;
}  // namespace befehl

// The records of these commands, which the module hands over in its Anmelden.
[[nodiscard]] std::span<const SBefehl> PlanningBefehle();
