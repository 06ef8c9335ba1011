// The records of the commands whose module keeps no record file yet,
// ordered by number, and the table that reads them beside the lists the
// modules hand over. A module's commands stand in its own record file.
#include "document/befehle.h"

#include <algorithm>

#include "base/dienstregister.h"
#include "base/programm.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = 61, .idBis = 80, .flags = befehl::kData, .gruppe = 10, .recht = 236},
    {.id = 81, .idBis = 89, .flags = befehl::kData, .gruppe = 14, .recht = 231},
    {.id = 91, .idBis = 99, .flags = befehl::kData, .gruppe = 9, .recht = 227},
    {.id = 18205},
    {.id = 30000, .textRef = 6040, .flags = befehl::kData, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 8), Im(menue::kLight, menue::Popup::Bearbeiten, 7)}},
    {.id = 30001, .textRef = 6042, .flags = befehl::kData, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 9), Im(menue::kLight, menue::Popup::Bearbeiten, 8)}},
    {.id = 30002, .textRef = 6044, .flags = befehl::kData, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 11), Im(menue::kLight, menue::Popup::Bearbeiten, 10)}},
    {.id = 30003, .textRef = 6046, .flags = befehl::kData, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 10), Im(menue::kLight, menue::Popup::Bearbeiten, 9)}},
    {.id = 30007, .textRef = 18100, .flags = befehl::kData, .gruppe = 9, .recht = 226, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 0), Im(menue::kLight, menue::Popup::Stammdaten, 1)}},
    {.id = 30008, .textRef = 18102, .flags = befehl::kData, .gruppe = 9, .recht = 226, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 1), Im(menue::kLight, menue::Popup::Stammdaten, 2)}},
    {.id = 30009, .textRef = 18104, .flags = befehl::kData, .gruppe = 9, .recht = 226, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 2), Im(menue::kLight, menue::Popup::Stammdaten, 3)}},
    {.id = 30010, .textRef = -810503, .flags = befehl::kData, .gruppe = 9, .recht = 227, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 17)}},
    {.id = 30011, .textRef = 18106, .flags = befehl::kData, .gruppe = 14, .recht = 231, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 0), Im(menue::kLight, menue::Popup::Unterricht, 0)}},
    {.id = 30012, .textRef = 18108, .flags = befehl::kData, .gruppe = 14, .recht = 231, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 1), Im(menue::kLight, menue::Popup::Unterricht, 1)}},
    {.id = 30013, .textRef = -810504, .flags = befehl::kData, .gruppe = 14, .recht = 231, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 2)}},
    {.id = 30014, .textRef = 18112, .flags = befehl::kData, .gruppe = 10, .recht = 236, .plaetze = {Im(menue::kVoll, menue::Popup::Stundenplan, 0), Im(menue::kLight, menue::Popup::Stundenplan, 0)}},
    {.id = 30015, .textRef = 18114, .flags = befehl::kData, .gruppe = 10, .recht = 236, .plaetze = {Im(menue::kVoll, menue::Popup::Stundenplan, 1), Im(menue::kLight, menue::Popup::Stundenplan, 1)}},
    {.id = 30016, .textRef = 18118, .flags = befehl::kData, .gruppe = 10, .recht = 236, .plaetze = {Im(menue::kVoll, menue::Popup::Stundenplan, 6)}},
    {.id = 30017, .textRef = 18116, .flags = befehl::kData, .gruppe = 10, .recht = 236, .plaetze = {Im(menue::kVoll, menue::Popup::Stundenplan, 2), Im(menue::kLight, menue::Popup::Stundenplan, 2)}},
    {.id = 30018, .textRef = 18120, .flags = befehl::kData, .gruppe = 9, .recht = 227, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 3), Im(menue::kLight, menue::Popup::Stammdaten, 4)}},
    {.id = 30020, .textRef = 8102, .flags = befehl::kData, .gruppe = 17, .recht = 240, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Einstellungen, 0), Im(menue::kLight, menue::Popup::Einstellungen, 0)}},
    {.id = 30027, .textRef = 16126, .flags = befehl::kData|befehl::kNoRo, .gruppe = 15, .recht = 236, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 8)}},
    {.id = 30028, .textRef = 16127, .flags = befehl::kData|befehl::kNoRo|befehl::kNoSubst|befehl::kNoMin, .gruppe = 15, .recht = 236, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 9), Im(menue::kLight, menue::Popup::Planung, 3)}},
    {.id = 30031, .textRef = 18126, .flags = befehl::kData, .gruppe = 14, .recht = 232, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 11)}},
    {.id = 30032, .textRef = 6038, .flags = befehl::kData, .gruppe = 9, .recht = 229, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 5)}},
    {.id = 30033, .textRef = 18124, .flags = befehl::kData, .gruppe = 9, .recht = 238, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 6)}},
    {.id = 30034, .textRef = 18128, .flags = befehl::kData, .gruppe = 14, .recht = 232, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 10)}},
    {.id = 30035, .textRef = 18122, .flags = befehl::kData, .gruppe = 9, .recht = 227, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 7)}},
    {.id = 30056, .textRef = 16170, .flags = befehl::kData|befehl::kNoSubst, .gruppe = 15, .recht = 237, .waechter = befehl::kG|befehl::kR, .waechterRecht = 237, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 10), Im(menue::kLight, menue::Popup::Planung, 4)}},
    {.id = 30060, .textRef = 16210, .flags = befehl::kData, .gruppe = 18, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Module, 0)}},
    {.id = 30063, .textRef = 18130, .flags = befehl::kData|befehl::kStud, .gruppe = 10, .recht = 236, .plaetze = {Im(menue::kVoll, menue::Popup::Stundenplan, 4)}},
    {.id = 30064, .textRef = 18132, .flags = befehl::kData, .gruppe = 9, .recht = 228, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 4)}},
    {.id = 30066, .textRef = 13032, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 48), Im(menue::kLight, menue::Popup::ImExport, 16)}},
    {.id = 30067, .textRef = 13005, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 15), Im(menue::kLight, menue::Popup::ImExport, 7)}},
    {.id = 30068, .textRef = 13007, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 18), Im(menue::kLight, menue::Popup::ImExport, 9)}},
    {.id = 30069, .textRef = 13020, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 47), Im(menue::kLight, menue::Popup::ImExport, 15)}},
    {.id = 30070, .textRef = 13017, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 45), Im(menue::kLight, menue::Popup::ImExport, 13)}},
    {.id = 30071, .textRef = 13009, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 41), Im(menue::kLight, menue::Popup::ImExport, 11)}},
    {.id = 30072, .textRef = 16302, .flags = befehl::kData|befehl::kNoSubst, .gruppe = 20, .recht = 245, .waechter = befehl::kG|befehl::kR|befehl::kX, .waechterRecht = 245, .plaetze = {Im(menue::kVoll, menue::Popup::Perioden, 0), Im(menue::kLight, menue::Popup::Vertretung, 7)}},
    {.id = 30075, .textRef = 16310, .flags = befehl::kData, .gruppe = 17, .recht = 244, .plaetze = {Im(menue::kVoll, menue::Popup::Einstellungen, 2), Im(menue::kLight, menue::Popup::Vertretung, 3)}},
    {.id = 30076, .textRef = 16313, .flags = befehl::kData|befehl::kIdle, .gruppe = 19, .recht = 244, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 3)}},
    {.id = 30077, .textRef = 13023, .flags = befehl::kData, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 1), Im(menue::kLight, menue::Popup::ImExport, 0)}},
    {.id = 30078, .textRef = 16314, .flags = befehl::kData|befehl::kIdle, .gruppe = 19, .recht = 242, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 5), Im(menue::kLight, menue::Popup::Vertretung, 4)}},
    {.id = 30079, .textRef = 16316, .flags = befehl::kData|befehl::kIdle, .gruppe = 19, .recht = 244, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 7)}},
    {.id = 30080, .textRef = 16315, .flags = befehl::kData|befehl::kIdle, .gruppe = 9, .recht = 244, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 8), Im(menue::kLight, menue::Popup::Vertretung, 6)}},
    {.id = 30081, .ohneHandler = true, .titel = "A-Österreich UPIS-RAP", .plaetze = {Im(menue::kLight, menue::Popup::ImExport, 4)}},
    {.id = 30082, .textRef = 13018, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 22), Im(menue::kLight, menue::Popup::ImExport, 8)}},
    {.id = 30085, .textRef = 16317, .flags = befehl::kData, .gruppe = 19, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 1), Im(menue::kLight, menue::Popup::Vertretung, 1)}},
    {.id = 30095, .textRef = 16318, .flags = befehl::kData, .gruppe = 19, .recht = 244, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 0), Im(menue::kLight, menue::Popup::Vertretung, 0)}},
    {.id = 30097, .textRef = 13021, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 24), Im(menue::kLight, menue::Popup::ImExport, 10)}},
    {.id = 30101, .textRef = 13024, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 46), Im(menue::kLight, menue::Popup::ImExport, 14)}},
    {.id = 30102, .textRef = 13033, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 43), Im(menue::kLight, menue::Popup::ImExport, 12)}},
    {.id = 30104, .textRef = 11528, .flags = befehl::kData, .gruppe = 22, .recht = 251, .plaetze = {Im(menue::kVoll, menue::Popup::Kursplanung, 4)}},
    {.id = 30108, .textRef = 11530, .flags = befehl::kData, .gruppe = 22, .recht = 250, .plaetze = {Im(menue::kVoll, menue::Popup::Kursplanung, 3)}},
    {.id = 30110, .textRef = 13030, .flags = befehl::kData|befehl::kLineById, .gruppe = 13, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::Upis, 5), Im(menue::kLight, menue::Popup::ImExport, 5)}},
    {.id = 30121, .textRef = 13029, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 42)}},
    {.id = 30122, .textRef = 13010, .flags = befehl::kData|befehl::kLineById, .gruppe = 13, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::Upis, 4)}},
    {.id = 30123, .textRef = 13011, .flags = befehl::kData|befehl::kLineById, .gruppe = 13, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::Upis, 0)}},
    {.id = 30124, .textRef = 13012, .flags = befehl::kData|befehl::kLineById, .gruppe = 13, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::Upis, 1)}},
    {.id = 30126, .textRef = 13013, .flags = befehl::kData|befehl::kLineById, .gruppe = 13, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::Upis, 2)}},
    {.id = 30130, .textRef = 13034, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 30)}},
    {.id = 30134, .textRef = 13035, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 17)}},
    {.id = 30138, .textRef = 13036, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 16)}},
    {.id = 30139, .textRef = 13037, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 35), Im(menue::kLight, menue::Popup::ImExport, 6)}},
    {.id = 30143, .textRef = 13038, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 19)}},
    {.id = 30144, .textRef = 40620, .flags = befehl::kData|befehl::kNoRo|befehl::kNoSubst|befehl::kNoMin|befehl::kIdle|befehl::kStud, .gruppe = 22, .recht = 251, .plaetze = {Im(menue::kVoll, menue::Popup::Kursplanung, 7)}},
    {.id = 30146, .textRef = 16321, .flags = befehl::kData|befehl::kIdle, .gruppe = 19, .recht = 244, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 6)}},
    {.id = 30151, .textRef = 49214, .flags = befehl::kData, .gruppe = 16, .recht = 239, .plaetze = {Im(menue::kVoll, menue::Popup::Berichte, 1), Im(menue::kVoll, menue::Popup::Einstellungen, 4), Im(menue::kLight, menue::Popup::Einstellungen, 3)}},
    {.id = 30157, .textRef = 40624, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 31)}},
    {.id = 30158, .textRef = 40625, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 33)}},
    {.id = 30159, .textRef = 40626, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 23)}},
    {.id = 30160, .textRef = 16126, .flags = befehl::kData|befehl::kNoRo, .gruppe = 15, .recht = 244, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 8), Im(menue::kLight, menue::Popup::Vertretung, 5)}},
    {.id = 30161, .textRef = 13042, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 20)}},
    {.id = 30164, .textRef = 49535, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 36)}},
    {.id = 30166, .textRef = 49543, .flags = befehl::kData, .gruppe = 22, .recht = 250, .plaetze = {Im(menue::kVoll, menue::Popup::Kursplanung, 2)}},
    {.id = 30169, .textRef = 49570, .flags = befehl::kData, .gruppe = 22, .recht = 252, .plaetze = {Im(menue::kVoll, menue::Popup::Kursplanung, 9)}},
    {.id = 30172, .textRef = 40627, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225},
    {.id = 30173, .textRef = 18117, .flags = befehl::kData|befehl::kNoSubst, .gruppe = 10, .recht = 236, .plaetze = {Im(menue::kVoll, menue::Popup::Stundenplan, 3)}},
    {.id = 30178, .textRef = 49603, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 49)}},
    {.id = 30182, .textRef = 49547, .flags = befehl::kData|befehl::kLineById, .gruppe = 13, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::Upis, 3)}},
    {.id = 30189, .textRef = 11007, .flags = befehl::kData|befehl::kNoSubst|befehl::kIdle, .gruppe = 14, .recht = 232, .waechter = befehl::kH|befehl::kR, .waechterRecht = 232, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 13)}},
    {.id = 30194, .textRef = 49610, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 32)}},
    {.id = 30203, .textRef = 49571, .flags = befehl::kData, .gruppe = 22, .recht = 252, .waechter = befehl::kH|befehl::kR, .waechterRecht = 252, .plaetze = {Im(menue::kVoll, menue::Popup::Kursplanung, 10)}},
    {.id = 30204, .textRef = 40708, .flags = befehl::kData, .gruppe = 25, .recht = 255, .waechter = befehl::kR, .waechterRecht = 255, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfe, 1), Im(menue::kLight, menue::Popup::Hilfe, 1)}},
    {.id = 30206, .textRef = 40702, .flags = befehl::kData|befehl::kIdle|befehl::kStud, .gruppe = 22, .recht = 249, .plaetze = {Im(menue::kVoll, menue::Popup::Studenten, 4)}},
    {.id = 30221, .textRef = 49614, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 25)}},
    {.id = 30222, .textRef = 49623, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 26)}},
    {.id = 30231, .textRef = 49551, .flags = befehl::kData, .gruppe = 2, .recht = 225},
    {.id = 30232, .textRef = 13039, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 21)}},
    {.id = 30233, .textRef = 49629, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 44)}},
    {.id = 30237, .textRef = 49526, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 38)}},
    {.id = 30239, .textRef = 13022, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 27)}},
    {.id = 30241, .textRef = 49639, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 28)}},
    {.id = 30243, .textRef = 49643, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 34)}},
    {.id = 30245, .textRef = 49644, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 37)}},
    {.id = 30248, .textRef = 49655, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 50)}},
    {.id = 30250, .textRef = 49657, .flags = befehl::kData|befehl::kLineById, .gruppe = 13, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::Upis, 6)}},
    {.id = 30256, .textRef = 23401, .flags = befehl::kData, .gruppe = 9, .recht = 230, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 9)}},
    {.id = 30267, .textRef = 49660, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 39)}},
    {.id = 30283, .textRef = 49663, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 51)}},
    {.id = 30286, .textRef = 49668, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 29)}},
    {.id = 30294, .textRef = 49666, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 40)}},
    {.id = 34112, .flags = befehl::kData},
    {.id = 35186, .textRef = 18100, .flags = befehl::kData, .gruppe = 9, .recht = 226, .aliasVon = 30007},
    {.id = 35187, .textRef = 18132, .flags = befehl::kData, .gruppe = 9, .recht = 228, .aliasVon = 30064},
    {.id = 35188, .textRef = 18120, .flags = befehl::kData, .gruppe = 9, .recht = 227, .aliasVon = 30018},
    {.id = 35189, .textRef = 18102, .flags = befehl::kData, .gruppe = 9, .recht = 226, .aliasVon = 30008},
    {.id = 35190, .textRef = 18104, .flags = befehl::kData, .gruppe = 9, .recht = 226, .aliasVon = 30009},
    {.id = 35191, .textRef = 18112, .flags = befehl::kData, .gruppe = 10, .recht = 236, .aliasVon = 30014},
    {.id = 35192, .textRef = 18114, .flags = befehl::kData, .gruppe = 10, .recht = 236, .aliasVon = 30015},
    {.id = 35193, .textRef = 18116, .flags = befehl::kData, .gruppe = 10, .recht = 236, .aliasVon = 30017},
    {.id = 35194, .textRef = 18117, .flags = befehl::kData|befehl::kNoSubst, .gruppe = 10, .recht = 236, .aliasVon = 30173},
    {.id = 35195, .textRef = 18130, .flags = befehl::kData|befehl::kStud, .gruppe = 10, .recht = 236, .aliasVon = 30063},
    {.id = 35196, .textRef = 18106, .flags = befehl::kData, .gruppe = 14, .recht = 231, .aliasVon = 30011},
    {.id = 35197, .textRef = 18108, .flags = befehl::kData, .gruppe = 14, .recht = 231, .aliasVon = 30012},
    {.id = 35198, .flags = befehl::kData, .recht = 231},
    {.id = 35203, .textRef = 18109, .flags = befehl::kData|befehl::kNoSubst, .gruppe = 14, .recht = 232, .aliasVon = 30022},
    {.id = 35256, .idBis = 35257},
    {.id = 35308, .aliasVon = 35310},
    {.id = 35309, .aliasVon = 35256},
    {.id = 35310},
}));
// clang-format on
#pragma GCC diagnostic pop

// The lists the modules handed over.
struct BefehlsListenHaken {
    using Typ = std::vector<std::span<const SBefehl>>;
};

const SBefehl* FindeIn(std::span<const SBefehl> liste, int id)
{
    const auto it = std::upper_bound(liste.begin(), liste.end(), id, [](int i, const SBefehl& b) { return i < b.id; });
    if (it == liste.begin()) return nullptr;
    const SBefehl& b = *std::prev(it);
    return id <= b.idBis ? &b : nullptr;
}

}  // namespace

void BefehleAnmelden(CDienstRegister& dienste, std::span<const SBefehl> liste)
{
    auto& listen = dienste.Wert<BefehlsListenHaken>();
    const bool schon = std::ranges::any_of(listen, [&liste](std::span<const SBefehl> l) { return l.data() == liste.data(); });
    if (!schon) listen.push_back(liste);
}

std::vector<SBefehl> Befehlstabelle()
{
    std::vector<SBefehl> alle(kBefehle.begin(), kBefehle.end());
    for (const std::span<const SBefehl> liste : TheDienste().GetFn<BefehlsListenHaken>()) alle.insert(alle.end(), liste.begin(), liste.end());
    std::ranges::sort(alle, [](const SBefehl& a, const SBefehl& b) { return a.id < b.id; });
    return alle;
}

const SBefehl* FindeBefehl(int id)
{
    if (const SBefehl* b = FindeIn(kBefehle, id)) return b;
    for (const std::span<const SBefehl> liste : TheDienste().GetFn<BefehlsListenHaken>()) {
        if (const SBefehl* b = FindeIn(liste, id)) return b;
    }
    return nullptr;
}
