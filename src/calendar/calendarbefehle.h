#pragma once
// The commands the calendar folder handles: the holidays window, the periods
// dialog and the Finnish period planning. Their numbers are named here, their records stand
// in calendarbefehle.cpp; CCalendarModul hands them over, the interface
// module registers the handlers.

#include <span>

struct SBefehl;

namespace befehl {
inline constexpr int kFerienBefehl = 30024;
inline constexpr int kFpaBefehl = 30176;
inline constexpr int kPeriodenBefehl = 30072;
}  // namespace befehl

// The records of these commands, which the module hands over in its Anmelden.
[[nodiscard]] std::span<const SBefehl> CalendarBefehle();
