#pragma once
// The commands the timetable folder handles: the deletion of the timetable
// and the switch between the period and the minute timetable. Their numbers
// are named here, their records stand in timetablebefehle.cpp;
// CTimetableModul hands them over, the interface module registers the
// handlers.

#include <span>

struct SBefehl;

namespace befehl {
inline constexpr int kStpLoeschen = 30056;
inline constexpr int kMinutenStp = 30060;
}  // namespace befehl

// The records of these commands, which the module hands over in its Anmelden.
[[nodiscard]] std::span<const SBefehl> TimetableBefehle();
