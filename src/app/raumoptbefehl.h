#pragma once
// The command "Raum-Optimierung" of the planning menu: refused while the
// optimisation runs and without lessons; in the minute timetable it asks
// and gives the minute placements rooms; otherwise the room optimisation's
// dialog opens.

#include <functional>

namespace raumopt {
inline constexpr int kBefehl = 30030;
}  // namespace raumopt

// Runs the command; `dialog` opens the room optimisation's dialog modally.
void OnRaumOptimierung(const std::function<void()>& dialog);
