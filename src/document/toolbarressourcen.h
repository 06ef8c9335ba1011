#pragma once
// The toolbar layouts by resource number: the commands of a toolbar's
// buttons in their order, 0 for a separator.

#include <optional>
#include <span>

// Numbers of the layouts the frames load.
namespace toolbarressource {
constexpr int kHaupt = 128;
constexpr int kKursplanung = 272;
constexpr int kVertretung = 273;
constexpr int kInfomodul = 274;
constexpr int kBenutzer = 275;
constexpr int kInfoAnzeige = 276;
constexpr int kAbteilungen = 277;
constexpr int kStundenplan = 1017;
constexpr int kFenstergruppen = 5105;
constexpr int kFenstergruppenFenster = 1110;
constexpr int kEinstellungen = 5087;  // the grid views' settings dialog
constexpr int kStammdatenMaske = 2007;  // master-data mask windows
constexpr int kUnterrichtsMaske = 2069;  // lesson mask windows
constexpr int kStundentafelMaske = 5096;  // the curriculum mask window
constexpr int kPeriodenMaske = 2049;  // the absences, events and reductions windows
constexpr int kVertretungsMaske = 2051;  // the substitutions window
constexpr int kMaskenUebersicht = 2019;  // the views overview
constexpr int kStpListen = 4906;  // the timetable-lists window (print, pages, zoom)
constexpr int kCccAnalyse = 31047;  // the conflict-chain window (start, stop, teacher teams)
constexpr int kFpa = 31069;  // the Finnish period planning: assign, delete, copy a day, form the periods
constexpr int kPlanung = 1048;  // the planning windows' own bar
constexpr int kZeitwuensche = 2008;  // the time-request window: pens, colours, copy into periods
constexpr int kZeitwunschMinut = 5104;  // the minute time-request window: block, erase, settings
constexpr int kStammdaten = 5046;  // the "Alle Stammdaten" window
constexpr int kLektJahrW = 1089;  // the course-year change: delete, promote, copy, undo
constexpr int kUnterrichtsMatrix = 5022;  // the lesson matrix window (the settings combo box at 35303)
constexpr int kPerFin = 1088;  // the year-period planning: fix, block, clear, optimise, filters, settings
constexpr int kSchwerpunkt = 31124;  // the focus-period planning (the focus combo box at 31127)
constexpr int kKursStud = 4901;  // the course/student window (grade and class combo boxes at 34052 and 34034)
constexpr int kKursKopplung = 4903;  // the course band matrix: band edits, collisions, refresh, settings
constexpr int kKursStudMatrix = 4907;  // the course x student matrix: assign, release, gaps, filter, refresh, settings
constexpr int kKlausurPlanung = 4908;  // the exam planning window (grade and class combo boxes at 34052 and 34034)
constexpr int kKlausurMatrix = 4905;  // the exam matrix: new planning, add and remove courses, conflicts, refresh
constexpr int kKlausurKonflikte = 4909;  // the exam conflicts window: course cancellations, settings
constexpr int kStudentKursWahl = 4900;  // the student course-choice window (the class combo box at 34006)
constexpr int kKursStudWahl = 4910;  // the course-student choice window (grade and class combo boxes at 34052 and 34034)
constexpr int kBereitschaftPause = 2081;  // the stand-by and the break-supervision windows
constexpr int kTeilOpt = 1087;  // the partial optimisation: band edits, favourable bands, runs, abort
}  // namespace toolbarressource

// The layout of a resource; none for an unknown number.
[[nodiscard]] std::optional<std::span<const int>> ToolbarRessource(int id);
