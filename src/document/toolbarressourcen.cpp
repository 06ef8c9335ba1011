#include "document/toolbarressourcen.h"

#include <array>

namespace {

constexpr std::array kHaupt{57600, 57601, 30036, 0,     57607, 57609, 0,     30127, 0,     30188, 30179, 30204, 0,
                            30021, 30025, 30027, 30028, 0,     30106, 30112, 30113, 30284, 0,     57664};
constexpr std::array kKursplanung{30103, 30104, 30108, 0, 30166, 30186, 30092, 30144};
constexpr std::array kVertretung{30075, 30076, 30078, 30079, 30080, 0, 30170, 30153, 30168, 30096};
constexpr std::array kInfomodul{30131, 30231};
// The template of the user toolbars: 29 buttons, the first 35186.
constexpr std::array kBenutzer{35186, 35187, 35188, 35189, 35190, 35191, 35192, 35193, 35194, 35195,
                               35196, 35197, 35198, 35203, 35185, 30021, 30022, 30024, 30025, 30027,
                               30028, 30032, 30033, 30035, 30065, 30075, 30076, 30078, 30079};
// The Info display's bar: the element buttons, the screen set restored,
// print, preview and about.
constexpr std::array kInfoAnzeige{30000, 30003, 30002, 30001, 0, 30125, 0, 57607, 57609, 0, 57664};
constexpr std::array kAbteilungen{30282};
constexpr std::array kStundenplan{31000, 31001, 31002, 0, 31003, 31004, 31005, 0, 31068, 32090};
constexpr std::array kEinstellungen{32068, 35305, 35307, 35304};
constexpr std::array kFenstergruppen{31093, 31094, 31095, 31096, 0,     35265, 35266,
                                     35267, 35268, 35269, 35270, 35271, 35272, 35273};
// The mask windows' bars.
constexpr std::array kStammdatenMaske{32090, 32019, 32021, 32068, 32037, 0,     32038, 32092, 32035,
                                      0,     32022, 0,     32081, 32056, 0,     32071, 32042};
constexpr std::array kUnterrichtsMaske{32069, 0,     32090, 32019, 32021, 32068, 0,     32037, 32082,
                                       32040, 0,     32080, 32039, 0,     32097, 32022, 32081, 32092,
                                       0,     32088, 32035, 0,     32076, 0,     32071, 32042};
// The absences, events and reductions windows' bar: fields, new, delete,
// fixed view, sort, settings.
constexpr std::array kPeriodenMaske{32019, 32021, 32068, 32035, 32038, 32042};
// The substitutions window's bar: fields, cancellation, proposals; the
// planning dialog, room, automatic assignment, diagnosis; split; settings.
constexpr std::array kVertretungsMaske{32052, 32053, 32051, 0, 32086, 32054, 32122, 32123, 0, 32057, 0, 32065};
constexpr std::array kStundentafelMaske{32021, 32068, 32038, 0, 35253, 35252, 35251, 35258, 0, 32071, 32042};
// The views overview's bar: fields, new, show, delete.
constexpr std::array kMaskenUebersicht{32019, 32021, 32034, 32044};
// The "Alle Stammdaten" window's bar: fields, new, delete, time requests,
// substitution grid, colour, window size, font, settings, special
// functions and the box of named settings.
constexpr std::array kStammdaten{32019, 32021, 32068, 32022, 32056, 32071, 32090, 0,    32042,
                                 35162, 35047, 0,     35150, 0,     35303};
// The timetable-lists window's bar: print, previous and next page, zoom in and out.
constexpr std::array kStpListen{34050, 0, 34046, 34047, 0, 34048, 34049};
// The window-groups window's own bar.
constexpr std::array kFenstergruppenFenster{31095, 31093, 31094, 31096, 0, 31089};
// The conflict-chain window's bar: start, stop, print and preview of the teacher teams.
constexpr std::array kCccAnalyse{31048, 31049, 31050, 31051};
// The Finnish period planning's bar: assign, delete, copy a day, form the periods.
constexpr std::array kFpa{31074, 31075, 31076, 0, 31077};
// The course-year change's bar: delete, promote, copy, undo.
constexpr std::array kLektJahrW{31043, 31044, 31045, 31046};
// The lesson matrix's bar: delete, teacher proposal, previous year's
// teachers, couple, decouple, compare, settings, save settings, and the
// place of the settings combo box.
constexpr std::array kUnterrichtsMatrix{32068, 0, 32039, 32046, 32040, 35009, 0, 35012, 0, 32042, 35162, 0, 35303};
// The planning windows' bar: placing, rooms, lessons and rows, settings, the
// minute steps and the partner program's refresh.
constexpr std::array kPlanung{31006, 31007, 31008, 0,     31011, 31010, 0,     31014, 31017, 31016, 31102,
                              0,     31009, 31015, 31013, 31105, 31012, 31019, 31021, 31018, 31028, 31056,
                              31020, 0,     31022, 31023, 31024, 31025, 0,     31027};

// The time-request window's bar: +3, +2, +1, delete, -1, -2, -3, colours,
// copy into periods.
constexpr std::array kZeitwuensche{32030, 32024, 32025, 0, 32029, 0, 32026, 32027, 32028, 0, 32071, 32141};
// The minute time-request window's bar: block, erase, settings.
constexpr std::array kZeitwunschMinut{32028, 32029, 32042};
// The year-period planning's bar: fix, block, clear, optimise, out of the
// planning, consecutive, the filter with its drop-down, clear the filters,
// settings.
constexpr std::array kPerFin{31033, 31035, 31036, 0, 31034, 31078, 31117, 0, 31115, 31114, 0, 31116};
// The focus-period planning's bar: fix, block, clear, optimise, the focus
// calendar, new, delete and the choice of the focus period, the filters and
// settings.
constexpr std::array kSchwerpunkt{31120, 31121, 31123, 0, 31122, 0, 31119, 31125, 31126, 31127, 0, 31115, 31114, 0, 31116};
// The course/student window's bar: the places of the grade and class combo
// boxes, fit the width, assignment edits, find, take over a lesson, fixed view.
constexpr std::array kKursStud{34052, 0, 34034, 0, 34051, 0, 34054, 34055, 0, 34113,
                               34061, 0, 34053, 0, 34012, 34035, 0, 34013};
// The course band matrix's bar: course in and out, new, delete, divide,
// split by grade, into a coupling, fix; join, collisions; refresh, settings.
// The course-student choice window's bar: grade, class, move to the
// alternative, fix the choice, fixed view, fit the width.
// The student course-choice window's bar: the class combo box, assign,
// release; priority, fix; copy into periods, delete all, combinations;
// student fixed.
constexpr std::array kStudentKursWahl{34006, 34000, 34001, 0, 34005, 34117, 0, 34116, 34072, 34118, 0, 34004};
constexpr std::array kKursStudWahl{34052, 0, 34034, 0, 34109, 0, 34120, 0, 34013, 34051};
// The course x student matrix's bar: assign, release; gap optimisation;
// filter, refresh; settings.
constexpr std::array kKursStudMatrix{34066, 34067, 0, 34122, 0, 34065, 34063, 0, 34119};
constexpr std::array kKursKopplung{34037, 34038, 0,     34039, 34040, 34075, 34121, 34108,
                                   34041, 0,     34042, 34043, 0,     34064, 34045};
// The exam planning window's bar: the grade and class combo boxes, new,
// copy, delete, split, course conflicts, special duties, settings.
constexpr std::array kKlausurPlanung{34052, 34034, 0, 34068, 34076, 34069, 34077, 0, 34071, 0, 34073, 0, 34070};
// The exam matrix's bar: new planning, add and remove a course, course
// conflicts, show again.
constexpr std::array kKlausurMatrix{34106, 0, 34110, 34111, 0, 34071, 34064};
// The exam conflicts window's bar: course cancellations, settings.
constexpr std::array kKlausurKonflikte{34074, 0, 34070};
// The stand-by and break-supervision windows' bar: teacher proposals,
// teachers to "?", blocking, optimise, show again, settings.
constexpr std::array kBereitschaftPause{32039, 32045, 0, 32124, 0, 32073, 32100, 0, 32042};
// The partial optimisation's bar: course in, out, fix, lock, favourable
// bands; the two runs, skip and abort.
constexpr std::array kTeilOpt{31030, 31031, 31032, 31037, 31040, 0, 31038, 31041, 31042, 31039};
}  // namespace

std::optional<std::span<const int>> ToolbarRessource(int id)
{
    namespace r = toolbarressource;
    switch (id) {
    case r::kHaupt: return kHaupt;
    case r::kKursplanung: return kKursplanung;
    case r::kVertretung: return kVertretung;
    case r::kInfomodul: return kInfomodul;
    case r::kBenutzer: return kBenutzer;
    case r::kInfoAnzeige: return kInfoAnzeige;
    case r::kAbteilungen: return kAbteilungen;
    case r::kStundenplan: return kStundenplan;
    case r::kLektJahrW: return kLektJahrW;
    case r::kFenstergruppen: return kFenstergruppen;
    case r::kFenstergruppenFenster: return kFenstergruppenFenster;
    case r::kEinstellungen: return kEinstellungen;
    case r::kStammdatenMaske: return kStammdatenMaske;
    case r::kUnterrichtsMaske: return kUnterrichtsMaske;
    case r::kStundentafelMaske: return kStundentafelMaske;
    case r::kPeriodenMaske: return kPeriodenMaske;
    case r::kVertretungsMaske: return kVertretungsMaske;
    case r::kStpListen: return kStpListen;
    case r::kMaskenUebersicht: return kMaskenUebersicht;
    case r::kCccAnalyse: return kCccAnalyse;
    case r::kFpa: return kFpa;
    case r::kPlanung: return kPlanung;
    case r::kStammdaten: return kStammdaten;
    case r::kUnterrichtsMatrix: return kUnterrichtsMatrix;
    case r::kZeitwuensche: return kZeitwuensche;
    case r::kZeitwunschMinut: return kZeitwunschMinut;
    case r::kPerFin: return kPerFin;
    case r::kSchwerpunkt: return kSchwerpunkt;
    case r::kKursStud: return kKursStud;
    case r::kKursStudWahl: return kKursStudWahl;
    case r::kStudentKursWahl: return kStudentKursWahl;
    case r::kKursKopplung: return kKursKopplung;
    case r::kKursStudMatrix: return kKursStudMatrix;
    case r::kKlausurPlanung: return kKlausurPlanung;
    case r::kKlausurMatrix: return kKlausurMatrix;
    case r::kKlausurKonflikte: return kKlausurKonflikte;
    case r::kBereitschaftPause: return kBereitschaftPause;
    case r::kTeilOpt: return kTeilOpt;
    default: return std::nullopt;
    }
}
