#include "courses/coursesleisten.h"

#include <array>

#include "document/fensterleisten.h"

namespace {

// clang-format off
// The conflict-chain window's bar: start, stop, print and preview of the teacher teams.
constexpr std::array kCccAnalyse{31048, 31049, 31050, 31051};
// The course-year change's bar: delete, promote, copy, undo.
constexpr std::array kLektJahrW{31043, 31044, 31045, 31046};
// The course/student window's bar: the places of the grade and class combo
// boxes, fit the width, assignment edits, find, take over a lesson, fixed view.
constexpr std::array kKursStud{34052, 0, 34034, 0, 34051, 0, 34054, 34055, 0, 34113, 34061, 0, 34053, 0, 34012, 34035, 0, 34013};
// The course band matrix's bar: course in and out, new, delete, divide,
// split by grade, into a coupling, fix; join, collisions; refresh, settings.
constexpr std::array kKursKopplung{34037, 34038, 0, 34039, 34040, 34075, 34121, 34108, 34041, 0, 34042, 34043, 0, 34064, 34045};
// The course x student matrix's bar: assign, release; gap optimisation;
// filter, refresh; settings.
constexpr std::array kKursStudMatrix{34066, 34067, 0, 34122, 0, 34065, 34063, 0, 34119};
// The student course-choice window's bar: the class combo box, assign,
// release; priority, fix; copy into periods, delete all, combinations;
// student fixed.
constexpr std::array kStudentKursWahl{34006, 34000, 34001, 0, 34005, 34117, 0, 34116, 34072, 34118, 0, 34004};
// The course-student choice window's bar: grade, class, move to the
// alternative, fix the choice, fixed view, fit the width.
constexpr std::array kKursStudWahl{34052, 0, 34034, 0, 34109, 0, 34120, 0, 34013, 34051};
// The partial optimisation's bar: course in, out, fix, lock, favourable
// bands; the two runs, skip and abort.
constexpr std::array kTeilOpt{31030, 31031, 31032, 31037, 31040, 0, 31038, 31041, 31042, 31039};
constexpr std::array<SLeistenLayout, 8> kLayouts{{
    {toolbarressource::kCccAnalyse, kCccAnalyse},
    {toolbarressource::kLektJahrW, kLektJahrW},
    {toolbarressource::kKursStud, kKursStud},
    {toolbarressource::kKursKopplung, kKursKopplung},
    {toolbarressource::kKursStudMatrix, kKursStudMatrix},
    {toolbarressource::kStudentKursWahl, kStudentKursWahl},
    {toolbarressource::kKursStudWahl, kKursStudWahl},
    {toolbarressource::kTeilOpt, kTeilOpt},
}};
// The texts of the buttons, by command.
constexpr auto kTexte = std::to_array<SKnopfBeschriftung>({
    {31030, 49020, {}},
    {31031, 49021, {}},
    {31032, 11559, {}},
    {31037, 11575, {}},
    {31038, 11577, {}},
    {31039, 11581, {}},
    {31040, 11582, {}},
    {31041, 11578, {}},
    {31042, 11585, {}},
    {31043, 11589, {}},
    {31044, 11591, {}},
    {31045, 11593, {}},
    {31046, 11595, {}},
    {31048, 50240, {}},
    {31049, 50242, {}},
    {31050, 50244, {}},
    {31051, 50246, {}},
    {34000, 11520, {}},
    {34001, 11522, {}},
    {34002, 11523, {}},
    {34003, 49005, {}},
    {34004, 11524, {}},
    {34005, 11556, {}},
    {34012, 0, "Einen Unterricht für die Schülerwahl als Kurs übernehmen."},
    {34013, 0, "Ansicht fixiert"},
    {34037, 49020, {}},
    {34038, 49021, {}},
    {34039, 49022, {}},
    {34040, 49023, {}},
    {34041, 49024, {}},
    {34042, 49025, {}},
    {34043, 49026, {}},
    {34045, 49027, {}},
    {34051, 0, "Fensterbreite anpassen"},
    {34063, 0, "Neuanzeige"},
    {34064, 0, "Neuanzeige"},
    {34065, 0, "Filter"},
    {34066, 0, "Kurs zuordnen"},
    {34067, 0, "Kurs herausnehmen"},
    {34072, 49043, {}},
    {34075, 49044, {}},
    {34108, 40466, {}},
    {34109, 0, "Alternativkurs auswählen"},
    {34116, 0, "Periodenkopie"},
    {34117, 0, "Kurswahl fixieren"},
    {34118, 0, "Kurswahlkombinationen"},
    {34119, 0, "Einstellungen"},
    {34120, 0, "Kurswahl fixieren"},
    {34121, 49048, {}},
    {34122, 0, "Hohlstunden-Optimierung"},
});
// clang-format on

constexpr SFensterLeisten kLeisten{kLayouts, kTexte};

}  // namespace

const SFensterLeisten& CoursesLeisten() { return kLeisten; }
