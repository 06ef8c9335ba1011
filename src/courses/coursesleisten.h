#pragma once
// The toolbars of the courses windows: their layouts by number and the
// texts of their buttons whose commands have no record, handed over in the
// module's Anmelden (document/fensterleisten.h).

struct SFensterLeisten;

namespace toolbarressource {
inline constexpr int kCccAnalyse = 31047;  // the conflict-chain window (start, stop, teacher teams)
inline constexpr int kLektJahrW = 1089;  // the course-year change: delete, promote, copy, undo
inline constexpr int kKursStud = 4901;  // the course/student window (grade and class combo boxes at 34052 and 34034)
inline constexpr int kKursKopplung = 4903;  // the course band matrix: band edits, collisions, refresh, settings
inline constexpr int kKursStudMatrix = 4907;  // the course x student matrix: assign, release, gaps, filter, refresh, settings
inline constexpr int kStudentKursWahl = 4900;  // the student course-choice window (the class combo box at 34006)
inline constexpr int kKursStudWahl = 4910;  // the course-student choice window (grade and class combo boxes at 34052 and 34034)
inline constexpr int kTeilOpt = 1087;  // the partial optimisation: band edits, favourable bands, runs, abort
}  // namespace toolbarressource

// The bars and texts the module hands over.
[[nodiscard]] const SFensterLeisten& CoursesLeisten();
