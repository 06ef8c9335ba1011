// The records of the shell's own commands (file, edit, windows, help, the
// toolbars) and of the commands whose module keeps no record file yet,
// ordered by number. A module's commands stand in its own record file.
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
    {.id = 30020, .textRef = 8102, .flags = befehl::kData, .gruppe = 17, .recht = 240, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Einstellungen, 0), Im(menue::kLight, menue::Popup::Einstellungen, 0)}},
    {.id = 30021, .textRef = 16016, .flags = befehl::kData|befehl::kNoRo|befehl::kNoSubst|befehl::kNoMin|befehl::kIdle, .gruppe = 15, .recht = 234, .waechter = befehl::kR|befehl::kM, .waechterRecht = 234, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 1), Im(menue::kLight, menue::Popup::Planung, 1)}},
    {.id = 30027, .textRef = 16126, .flags = befehl::kData|befehl::kNoRo, .gruppe = 15, .recht = 236, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 8)}},
    {.id = 30028, .textRef = 16127, .flags = befehl::kData|befehl::kNoRo|befehl::kNoSubst|befehl::kNoMin, .gruppe = 15, .recht = 236, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 9), Im(menue::kLight, menue::Popup::Planung, 3)}},
    {.id = 30030, .textRef = 16017, .flags = befehl::kData|befehl::kNoRo|befehl::kNoSubst, .gruppe = 15, .recht = 234, .waechter = befehl::kG|befehl::kR|befehl::kM, .waechterRecht = 234, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 3)}},
    {.id = 30036, .textRef = 8006, .flags = befehl::kData|befehl::kNoRo|befehl::kIdle, .gruppe = 2, .recht = 222, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 3), Im(menue::kLight, menue::Popup::Datei, 3)}},
    {.id = 30037, .textRef = 8035, .flags = befehl::kData|befehl::kNoRo|befehl::kIdle, .gruppe = 2, .recht = 222, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 4), Im(menue::kLight, menue::Popup::Datei, 4)}},
    {.id = 30038, .textRef = 8029, .flags = befehl::kData|befehl::kIdle, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 2), Im(menue::kLight, menue::Popup::Datei, 2)}},
    {.id = 30040, .textRef = 16141, .flags = befehl::kData, .gruppe = 5, .recht = 225, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 0)}},
    {.id = 30041, .textRef = 16152, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 0), Im(menue::kLight, menue::Popup::DifExport, 0)}},
    {.id = 30042, .textRef = 16154, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 1), Im(menue::kLight, menue::Popup::DifExport, 1)}},
    {.id = 30043, .textRef = 16155, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 2), Im(menue::kLight, menue::Popup::DifExport, 2)}},
    {.id = 30044, .textRef = 16151, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 3), Im(menue::kLight, menue::Popup::DifExport, 3)}},
    {.id = 30045, .textRef = 16158, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 4), Im(menue::kLight, menue::Popup::DifExport, 4)}},
    {.id = 30046, .textRef = 16157, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 7), Im(menue::kLight, menue::Popup::DifExport, 5)}},
    {.id = 30047, .textRef = 16150, .flags = befehl::kData, .gruppe = 11, .recht = 225, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 5)}},
    {.id = 30048, .textRef = 16153, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 11)}},
    {.id = 30049, .textRef = 16156, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 6)}},
    {.id = 30050, .textRef = 16152, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 0), Im(menue::kLight, menue::Popup::DifImport, 0)}},
    {.id = 30051, .textRef = 16154, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 5), Im(menue::kLight, menue::Popup::DifImport, 1)}},
    {.id = 30052, .textRef = 16155, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 1), Im(menue::kLight, menue::Popup::DifImport, 2)}},
    {.id = 30053, .textRef = 16151, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 2), Im(menue::kLight, menue::Popup::DifImport, 3)}},
    {.id = 30054, .textRef = 16158, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 3), Im(menue::kLight, menue::Popup::DifImport, 4)}},
    {.id = 30055, .textRef = 16150, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 4)}},
    {.id = 30056, .textRef = 16170, .flags = befehl::kData|befehl::kNoSubst, .gruppe = 15, .recht = 237, .waechter = befehl::kG|befehl::kR, .waechterRecht = 237, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 10), Im(menue::kLight, menue::Popup::Planung, 4)}},
    {.id = 30060, .textRef = 16210, .flags = befehl::kData, .gruppe = 18, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Module, 0)}},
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
    {.id = 30084, .textRef = 8115, .flags = befehl::kData|befehl::kIdle|befehl::kChild, .gruppe = 24, .plaetze = {Im(menue::kVoll, menue::Popup::Fenster, 6), Im(menue::kLight, menue::Popup::Fenster, 4)}},
    {.id = 30085, .textRef = 16317, .flags = befehl::kData, .gruppe = 19, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 1), Im(menue::kLight, menue::Popup::Vertretung, 1)}},
    {.id = 30087, .textRef = 16159, .flags = befehl::kData|befehl::kStud, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 8)}},
    {.id = 30088, .textRef = 16159, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 6)}},
    {.id = 30091, .textRef = 8116, .flags = befehl::kData, .gruppe = 17, .recht = 240, .waechter = befehl::kR, .waechterRecht = 3, .plaetze = {Im(menue::kVoll, menue::Popup::Einstellungen, 3), Im(menue::kLight, menue::Popup::Einstellungen, 2)}},
    {.id = 30095, .textRef = 16318, .flags = befehl::kData, .gruppe = 19, .recht = 244, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 0), Im(menue::kLight, menue::Popup::Vertretung, 0)}},
    {.id = 30097, .textRef = 13021, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 24), Im(menue::kLight, menue::Popup::ImExport, 10)}},
    {.id = 30098, .textRef = 16160, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 12)}},
    {.id = 30099, .textRef = 16160, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 10)}},
    {.id = 30101, .textRef = 13024, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 46), Im(menue::kLight, menue::Popup::ImExport, 14)}},
    {.id = 30102, .textRef = 13033, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 43), Im(menue::kLight, menue::Popup::ImExport, 12)}},
    {.id = 30104, .textRef = 11528, .flags = befehl::kData, .gruppe = 22, .recht = 251, .plaetze = {Im(menue::kVoll, menue::Popup::Kursplanung, 4)}},
    {.id = 30106, .textRef = 8011, .flags = befehl::kData|befehl::kUndo},
    {.id = 30108, .textRef = 11530, .flags = befehl::kData, .gruppe = 22, .recht = 250, .plaetze = {Im(menue::kVoll, menue::Popup::Kursplanung, 3)}},
    {.id = 30110, .textRef = 13030, .flags = befehl::kData|befehl::kLineById, .gruppe = 13, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::Upis, 5), Im(menue::kLight, menue::Popup::ImExport, 5)}},
    {.id = 30111, .textRef = 16304, .flags = befehl::kData, .gruppe = 20, .recht = 246, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Perioden, 2)}},
    {.id = 30112, .textRef = 11532, .flags = befehl::kData, .gruppe = 24, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Fenster, 0)}},
    {.id = 30114, .textRef = 16161, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 16)}},
    {.id = 30115, .textRef = 16162, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 17)}},
    {.id = 30116, .textRef = 16161, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 14)}},
    {.id = 30121, .textRef = 13029, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 42)}},
    {.id = 30122, .textRef = 13010, .flags = befehl::kData|befehl::kLineById, .gruppe = 13, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::Upis, 4)}},
    {.id = 30123, .textRef = 13011, .flags = befehl::kData|befehl::kLineById, .gruppe = 13, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::Upis, 0)}},
    {.id = 30124, .textRef = 13012, .flags = befehl::kData|befehl::kLineById, .gruppe = 13, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::Upis, 1)}},
    {.id = 30125, .textRef = 11569, .flags = befehl::kData},
    {.id = 30126, .textRef = 13013, .flags = befehl::kData|befehl::kLineById, .gruppe = 13, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::Upis, 2)}},
    {.id = 30128, .textRef = 16166, .flags = befehl::kData|befehl::kStud, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 9)}},
    {.id = 30129, .textRef = 16166, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 7)}},
    {.id = 30130, .textRef = 13034, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 30)}},
    {.id = 30132, .textRef = 16163, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 18)}},
    {.id = 30134, .textRef = 13035, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 17)}},
    {.id = 30138, .textRef = 13036, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 16)}},
    {.id = 30139, .textRef = 13037, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 35), Im(menue::kLight, menue::Popup::ImExport, 6)}},
    {.id = 30141, .textRef = 49210, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 11)}},
    {.id = 30142, .textRef = 49210, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 13)}},
    {.id = 30143, .textRef = 13038, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 19)}},
    {.id = 30144, .textRef = 40620, .flags = befehl::kData|befehl::kNoRo|befehl::kNoSubst|befehl::kNoMin|befehl::kIdle|befehl::kStud, .gruppe = 22, .recht = 251, .plaetze = {Im(menue::kVoll, menue::Popup::Kursplanung, 7)}},
    {.id = 30145, .textRef = 41002, .flags = befehl::kData|befehl::kNoRo|befehl::kNoSubst|befehl::kIdle, .gruppe = 2, .recht = 223, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 6)}},
    {.id = 30146, .textRef = 16321, .flags = befehl::kData|befehl::kIdle, .gruppe = 19, .recht = 244, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 6)}},
    {.id = 30147, .textRef = 40182, .flags = befehl::kData, .gruppe = 6, .recht = 226, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfsfunktionen, 0)}},
    {.id = 30148, .textRef = 40183, .flags = befehl::kData, .gruppe = 6, .recht = 226, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfsfunktionen, 1)}},
    {.id = 30149, .textRef = 40184, .flags = befehl::kData, .gruppe = 6, .recht = 231, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfsfunktionen, 2)}},
    {.id = 30150, .textRef = 40185, .flags = befehl::kData, .gruppe = 6, .recht = 231, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfsfunktionen, 3)}},
    {.id = 30151, .textRef = 49214, .flags = befehl::kData, .gruppe = 16, .recht = 239, .plaetze = {Im(menue::kVoll, menue::Popup::Berichte, 1), Im(menue::kVoll, menue::Popup::Einstellungen, 4), Im(menue::kLight, menue::Popup::Einstellungen, 3)}},
    {.id = 30152, .textRef = 49212, .flags = befehl::kData, .gruppe = 16, .recht = 239, .plaetze = {Im(menue::kVoll, menue::Popup::Berichte, 0)}},
    {.id = 30155, .textRef = -1900003, .flags = befehl::kData, .gruppe = 17, .plaetze = {Im(menue::kLight, menue::Popup::Einstellungen, 7)}},
    {.id = 30157, .textRef = 40624, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 31)}},
    {.id = 30158, .textRef = 40625, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 33)}},
    {.id = 30159, .textRef = 40626, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 23)}},
    {.id = 30160, .textRef = 16126, .flags = befehl::kData|befehl::kNoRo, .gruppe = 15, .recht = 244, .plaetze = {Im(menue::kVoll, menue::Popup::Vertretung, 8), Im(menue::kLight, menue::Popup::Vertretung, 5)}},
    {.id = 30161, .textRef = 13042, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 20)}},
    {.id = 30162, .textRef = 49545, .flags = befehl::kData, .gruppe = 9, .recht = 227, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 13)}},
    {.id = 30164, .textRef = 49535, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 36)}},
    {.id = 30166, .textRef = 49543, .flags = befehl::kData, .gruppe = 22, .recht = 250, .plaetze = {Im(menue::kVoll, menue::Popup::Kursplanung, 2)}},
    {.id = 30169, .textRef = 49570, .flags = befehl::kData, .gruppe = 22, .recht = 252, .plaetze = {Im(menue::kVoll, menue::Popup::Kursplanung, 9)}},
    {.id = 30172, .textRef = 40627, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225},
    {.id = 30174, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 6)}},
    {.id = 30178, .textRef = 49603, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 49)}},
    {.id = 30181, .textRef = 49546, .flags = befehl::kData, .gruppe = 22, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 10)}},
    {.id = 30182, .textRef = 49547, .flags = befehl::kData|befehl::kLineById, .gruppe = 13, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::Upis, 3)}},
    {.id = 30193, .textRef = 11503, .flags = befehl::kData|befehl::kIdle, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 13)}},
    {.id = 30194, .textRef = 49610, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 32)}},
    {.id = 30197},
    {.id = 30199, .idBis = 30202},
    {.id = 30203, .textRef = 49571, .flags = befehl::kData, .gruppe = 22, .recht = 252, .waechter = befehl::kH|befehl::kR, .waechterRecht = 252, .plaetze = {Im(menue::kVoll, menue::Popup::Kursplanung, 10)}},
    {.id = 30204, .textRef = 40708, .flags = befehl::kData, .gruppe = 25, .recht = 255, .waechter = befehl::kR, .waechterRecht = 255, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfe, 1), Im(menue::kLight, menue::Popup::Hilfe, 1)}},
    {.id = 30206, .textRef = 40702, .flags = befehl::kData|befehl::kIdle|befehl::kStud, .gruppe = 22, .recht = 249, .plaetze = {Im(menue::kVoll, menue::Popup::Studenten, 4)}},
    {.id = 30209, .idBis = 30218},
    {.id = 30221, .textRef = 49614, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 25)}},
    {.id = 30222, .textRef = 49623, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 26)}},
    {.id = 30223, .textRef = 49618, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 9)}},
    {.id = 30225, .textRef = 49619, .flags = befehl::kData, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 12)}},
    {.id = 30226, .textRef = 49620, .flags = befehl::kData, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 14)}},
    {.id = 30228, .textRef = 49622, .flags = befehl::kData, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 15)}},
    {.id = 30229, .textRef = 49621, .flags = befehl::kData, .gruppe = 12, .recht = 225},
    {.id = 30230, .textRef = 49546, .flags = befehl::kData, .gruppe = 22, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 8)}},
    {.id = 30231, .textRef = 49551, .flags = befehl::kData, .gruppe = 2, .recht = 225},
    {.id = 30232, .textRef = 13039, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 21)}},
    {.id = 30233, .textRef = 49629, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 44)}},
    {.id = 30236, .textRef = 40709, .flags = befehl::kData, .gruppe = 25, .recht = 222, .waechter = befehl::kR, .waechterRecht = 222, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfe, 2), Im(menue::kLight, menue::Popup::Hilfe, 2)}},
    {.id = 30237, .textRef = 49526, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 38)}},
    {.id = 30239, .textRef = 13022, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 27)}},
    {.id = 30241, .textRef = 49639, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 28)}},
    {.id = 30243, .textRef = 49643, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 34)}},
    {.id = 30245, .textRef = 49644, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 37)}},
    {.id = 30248, .textRef = 49655, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 50)}},
    {.id = 30250, .textRef = 49657, .flags = befehl::kData|befehl::kLineById, .gruppe = 13, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::Upis, 6)}},
    {.id = 30258, .textRef = 11627, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 15)}},
    {.id = 30260, .textRef = 11630, .flags = befehl::kData, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datenbank, 1)}},
    {.id = 30266, .textRef = 73040, .flags = befehl::kData, .gruppe = 20, .recht = 247, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Perioden, 1)}},
    {.id = 30267, .textRef = 49660, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 39)}},
    {.id = 30280, .textRef = 71170, .flags = befehl::kData|befehl::kIdle, .gruppe = 14, .recht = 232, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 16)}},
    {.id = 30283, .textRef = 49663, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 51)}},
    {.id = 30285, .textRef = 49551, .flags = befehl::kData, .gruppe = 2},
    {.id = 30286, .textRef = 49668, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 29)}},
    {.id = 30291},
    {.id = 30294, .textRef = 49666, .flags = befehl::kData|befehl::kLineById, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 40)}},
    {.id = 30301, .textRef = 11628, .flags = befehl::kData|befehl::kDb, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datenbank, 0)}},
    {.id = 30309, .textRef = 11636, .flags = befehl::kData|befehl::kDb, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datenbank, 3)}},
    {.id = 30310, .textRef = 11637, .flags = befehl::kData|befehl::kDb, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datenbank, 4)}},
    {.id = 30311, .textRef = 11638, .flags = befehl::kData|befehl::kDb, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datenbank, 5)}},
    {.id = 35265, .idBis = 35273},
    {.id = 57600, .textRef = 8042, .flags = befehl::kIdle, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 0), Im(menue::kLight, menue::Popup::Datei, 0)}},
    {.id = 57601, .textRef = 8039, .flags = befehl::kIdle, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 1), Im(menue::kLight, menue::Popup::Datei, 1)}},
    {.id = 57606, .textRef = 8033, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 13), Im(menue::kLight, menue::Popup::Datei, 10)}},
    {.id = 57607, .gruppe = 2, .recht = 239, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 11), Im(menue::kLight, menue::Popup::Datei, 8)}},
    {.id = 57609, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 12), Im(menue::kLight, menue::Popup::Datei, 9)}},
    {.id = 57616},
    {.id = 57634, .textRef = 8008, .flags = befehl::kData, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 4), Im(menue::kLight, menue::Popup::Bearbeiten, 4)}},
    {.id = 57635, .textRef = 8009, .flags = befehl::kData, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 3), Im(menue::kLight, menue::Popup::Bearbeiten, 3)}},
    {.id = 57637, .textRef = 8010, .flags = befehl::kData, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 5), Im(menue::kLight, menue::Popup::Bearbeiten, 5)}},
    {.id = 57643, .textRef = 8011, .flags = befehl::kData|befehl::kUndo, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 0), Im(menue::kLight, menue::Popup::Bearbeiten, 0)}},
    {.id = 57644, .textRef = -801102, .flags = befehl::kData|befehl::kRedo, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 1), Im(menue::kLight, menue::Popup::Bearbeiten, 1)}},
    {.id = 57649, .textRef = 8111, .flags = befehl::kData|befehl::kChild, .gruppe = 24, .plaetze = {Im(menue::kVoll, menue::Popup::Fenster, 5), Im(menue::kLight, menue::Popup::Fenster, 3)}},
    {.id = 57650, .textRef = 8107, .flags = befehl::kData|befehl::kChild, .gruppe = 24, .plaetze = {Im(menue::kVoll, menue::Popup::Fenster, 2), Im(menue::kLight, menue::Popup::Fenster, 0)}},
    {.id = 57651, .textRef = 8109, .flags = befehl::kData|befehl::kChild, .gruppe = 24, .plaetze = {Im(menue::kVoll, menue::Popup::Fenster, 3), Im(menue::kLight, menue::Popup::Fenster, 1)}},
    {.id = 57652, .textRef = 8110, .flags = befehl::kData|befehl::kChild, .gruppe = 24, .plaetze = {Im(menue::kVoll, menue::Popup::Fenster, 4), Im(menue::kLight, menue::Popup::Fenster, 2)}},
    {.id = 57664, .textRef = 8045, .gruppe = 25, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfe, 4), Im(menue::kLight, menue::Popup::Hilfe, 4)}},
    {.id = 57665, .textRef = 8013, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 19), Im(menue::kLight, menue::Popup::Datei, 14)}},
    {.id = 57667, .textRef = 8084, .gruppe = 25, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfe, 0), Im(menue::kLight, menue::Popup::Hilfe, 0)}},
    {.id = 57669, .idBis = 57671},
    {.id = 59392, .textRef = 8098, .gruppe = 17, .plaetze = {Im(menue::kVoll, menue::Popup::Einstellungen, 7), Im(menue::kLight, menue::Popup::Einstellungen, 5)}},
    {.id = 59393, .textRef = 8100, .gruppe = 17, .plaetze = {Im(menue::kVoll, menue::Popup::Einstellungen, 8), Im(menue::kLight, menue::Popup::Einstellungen, 6)}},
    {.id = 59472, .textRef = 40280, .gruppe = 17, .plaetze = {Im(menue::kVoll, menue::Popup::Einstellungen, 6)}},
    {.id = 59473, .idBis = 59487},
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
