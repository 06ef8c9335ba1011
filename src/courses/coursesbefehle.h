#pragma once
// The commands of the course planning's windows and runs: the course and
// student window, the kv-Lekt import, the student course choice, the partial
// and the course optimisation, the course-year change, the conflict chains
// and the choice window; the band conditions, the band and the student
// matrices, the release of the course assignments, the grade and class, and
// the exam windows (the exams' core folder lies below the command records,
// so they stand with the course planning whose menu holds them). Their
// numbers are named here, their records stand in coursesbefehle.cpp;
// CCoursesModul hands them over, the interface modules register the
// handlers.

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
inline constexpr int kKbdBefehl = 30104;
inline constexpr int kBandMatrixBefehl = 30108;
inline constexpr int kKurswahlLoeschenBefehl = 30144;
inline constexpr int kKursStudMatrixBefehl = 30166;
inline constexpr int kKlausurenBefehl = 30169;
inline constexpr int kKlausurplanungBefehl = 30203;
inline constexpr int kKlassenstufeBefehl = 30206;
}  // namespace befehl

// The records of these commands, which the module hands over in its Anmelden.
[[nodiscard]] std::span<const SBefehl> CoursesBefehle();
