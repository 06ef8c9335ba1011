#pragma once
// The commands of the course planning's windows and runs: the course and
// student window, the kv-Lekt import, the student course choice, the partial
// and the course optimisation, the course-year change, the conflict chains
// and the choice window. Their numbers are named here, their records stand
// in coursesbefehle.cpp; CCoursesModul hands them over, the interface module
// registers the handlers.

#include <span>

struct SBefehl;

namespace befehl {
inline constexpr int kKursStudBefehl = 30092;
inline constexpr int kLektImportBefehl = 30093;
inline constexpr int kSkwBefehl = 30103;
inline constexpr int kTeilOptBefehl = 30120;
inline constexpr int kKursOptBefehl = 30135;
inline constexpr int kLjwBefehl = 30140;
inline constexpr int kCccBefehl = 30183;
inline constexpr int kKswBefehl = 30186;
}  // namespace befehl

// The records of these commands, which the module hands over in its Anmelden.
[[nodiscard]] std::span<const SBefehl> CoursesBefehle();
