// The check catalogue of the planning diagnosis and the texts of the defect
// list's columns and of the not-placed reason codes.

#include "planning/diagkatalog.h"

#include <array>

#include "base/texttabelle.h"

namespace {

constexpr std::array<CDiagPruefung, 69> kDiagKatalogStunden{{
    {'K', 6036, 43, 16062, "KFWU", 33, 0x129A3, 0x300},  // "Fach 1/Tag n. mögl."
    {'K', 6036, 44, 16061, "Kvw", -1, 0x129A4, 0x101},  // "Klasse überbelegt"
    {'L', 6036, 44, 16060, "Lvw", -1, 0x129A4, 0x101},  // "Lehrer überbelegt"
    {'U', 6036, 48, 16080, "U", -1, 0x17968, 0x6400},  // "Unterr. nie aktiv"
    {'U', 6036, 49, 16082, "UF", -1, 0x17969, 0xA400},  // "Zu viele Kz. D"
    {'U', 6036, 50, 16084, "U", -1, 0x1796A, 0xA400},  // "Zu viele Prioritäten"
    {'R', 6036, 51, 16086, "RA", -1, 0x1796B, 0x2500},  // "Disloz. Ausweichraum"
    {'R', 6036, 52, 16088, "RrUS", -1, 0x1796C, 0x2405},  // "Disloz. zug. Raum"
    {'B', 6036, 53, 16090, "BUu", -1, 0x1796D, 0x2400},  // "Doppelstunden Band"
    {'K', 6036, 46, 16073, "KFU", 34, 0x2001B, 0x208},  // "Eing.-Unt: Dopp-Std."
    {'U', 6024, 1, 16021, "UNKPg", -1, 0x2271B, 0x0},  // "Nicht verplant"
    {'U', 6024, 41, 16037, "UNKPg", -1, 0x2271B, 0x400},  // "Nicht verplant total"
    {'U', 6024, 45, 16072, "UNKPg", -1, 0x2271B, 0x0},  // "N. vpl. Blockstd."
    {'U', 6024, 2, 16022, "Uw", -1, 0x1001E, 0x10400},  // "Fehlende Lehrer"
    {'U', 6024, 42, 16052, "US", -1, 0x10032, 0x0},  // "Speich. auf Sperrung"
    {'U', 6024, 54, 16092, "Ul", -1, 0x22A1C, 0x400},  // "Lehrer geändert"
    {'K', 6020, 4, 16023, "KT", 8, 0x1001F, 0x85},  // "Mittagspause zu kurz"
    {'K', 6020, 3, 16024, "KT", 8, 0x1001F, 0x83},  // "Mittagspause zu lang"
    {'K', 6020, 5, 16025, "KS", 35, 0x20021, 0x1},  // "Klassenhohlstunden"
    {'K', 6020, 6, 16026, "KS", 1, 0x20023, 0x3},  // "Kernzeit-Verletzung"
    {'K', 6020, 8, 16027, "KT", 7, 0x22F00, 0x8},  // "Zu wenig Std. / Tag"
    {'K', 6020, 7, 16028, "KT", 7, 0x22F00, 0x8},  // "Zu viele Std. / Tag"
    {'K', 6020, 11, 16031, "KS", 9, 0x10025, 0x405},  // "Fachfolge-Verletzung"
    {'K', 6020, 13, 16033, "KS", 15, 0x10027, 0x405},  // "Dislozierte Räume"
    {'K', 6020, 14, 16034, "KSUu", -1, 0x10028, 0x5},  // "Klassenkollision"
    {'K', 6020, 42, 16052, "KSU", -1, 0x10032, 0x5},  // "Speich. auf Sperrung"
    {'L', 6021, 15, 16038, "LHMD", 23, 0x20022, 0x100},  // "Zu wenig Hohlstunden"
    {'L', 6021, 16, 16039, "LHmD", 23, 0x20022, 0x41},  // "Zu viele Hohlstunden"
    {'L', 6021, 17, 16040, "LT", 20, 0x20022, 0x83},  // "Doppelhohlstunde"
    {'L', 6021, 4, 16023, "LT", 25, 0x1001F, 0x85},  // "Mittagspause zu kurz"
    {'L', 6021, 3, 16024, "LT", 25, 0x1001F, 0x83},  // "Mittagspause zu lang"
    {'L', 6021, 18, 16041, "LT", 22, 0x10029, 0x18},  // "Tageswunsch versch."
    {'L', 6021, 19, 16042, "LT", 22, 0x10029, 0x8},  // "Freier Tag"
    {'L', 6021, 37, 16043, "LT", 22, 0x10029, 0x18},  // "Halbtagesw. versch."
    {'L', 6021, 38, 16044, "LT", 22, 0x10029, 0x8},  // "Freier Halbtag"
    {'L', 6021, 47, 50255, "LT", 22, 0x229AF, 0x8},  // "N. gew. Freier Tag"
    {'L', 6021, 8, 16027, "LT", 24, 0x22F00, 0x8},  // "Zu wenig Std. / Tag"
    {'L', 6021, 7, 16028, "LT", 24, 0x22F00, 0x8},  // "Zu viele Std. / Tag"
    {'L', 6021, 13, 16033, "LS", 15, 0x10027, 0x405},  // "Dislozierte Räume"
    {'L', 6021, 11, 16031, "LS", 26, 0x10025, 0x405},  // "Fachfolge-Verletzung"
    {'L', 6021, 6, 16026, "LS", 22, 0x20023, 0x3},  // "Kernzeit-Verletzung"
    {'L', 6021, 20, 16045, "LT", 27, 0x22F40, 0x485},  // "Stundenfolge"
    {'L', 6021, 23, 16046, "LS", 21, 0x23EC2, 0x5},  // "Einzelstunde"
    {'L', 6021, 21, 16047, "LVD", 31, 0x1002A, 0x405},  // "Letzte Vorm-Stunde"
    {'L', 6021, 22, 16048, "LS", 32, 0x22EFE, 0x405},  // "Tagesrand-Pause"
    {'L', 6021, 14, 16050, "LSU", -1, 0x10028, 0x5},  // "Lehrerkollision"
    {'L', 6021, 42, 16052, "LSU", -1, 0x10032, 0x5},  // "Speich. auf Sperrung"
    {'U', 6022, 24, 16055, "URSG", 0, 0x1002B, 0x0},  // "Fachraum fehlt"
    {'U', 6022, 25, 16056, "UkRS", 0, 0x1002C, 0x0},  // "Stunde ohne Raum"
    {'U', 6022, 26, 16057, "RUS", -1, 0x1002E, 0x5},  // "Doppelstd.-Räume"
    {'U', 6022, 27, 16058, "RSU", 19, 0x1002D, 0x405},  // "Raum zu klein"
    {'R', 6022, 14, 16051, "RSU", -1, 0x10028, 0x5},  // "Raumkollision"
    {'R', 6022, 42, 16052, "RSU", -1, 0x10032, 0x5},  // "Speich. auf Sperrung"
    {'K', 6023, 28, 16063, "KFSU", 33, 0x1002F, 0x208},  // "Fach 2 mal pro Tag"
    {'K', 6023, 29, 16064, "KFS", 34, 0x22EF5, 0x208},  // "Doppelstunden-Zerr."
    {'K', 6023, 30, 16065, "KFS", 34, 0x22EF5, 0x208},  // "Unerl. Doppelstd."
    {'K', 6023, 31, 16066, "KFS", 4, 0x10030, 0x208},  // "2-Std.-Fach in Folge"
    {'K', 6023, 32, 16067, "KFS", 5, 0x10030, 0x208},  // "3-Std.-Fach in Folge"
    {'K', 6023, 33, 16068, "KFS", 2, 0x10031, 0x208},  // "Vorm.-Std. unerlaubt"
    {'K', 6023, 34, 16069, "KFS", 2, 0x10031, 0x208},  // "Nachm.-Std. unerl."
    {'K', 6023, 35, 16070, "KFS", 28, 0x10026, 0x608},  // "Hautpf. nach Std. n"
    {'K', 6023, 36, 16071, "KFS", 29, 0x10026, 0x608},  // "Hf. nicht Std. 1-n"
    {'K', 6023, 9, 16029, "KS", 11, 0x10024, 0x1405},  // "Randstunden"
    {'K', 6023, 10, 16030, "KS", 30, 0x10024, 0x405},  // "Unerlaubte Randstd."
    {'K', 6023, 12, 16032, "KT", 16, 0x10026, 0x85},  // "Zu viele Hauptf./Tag"
    {'T', 6019, 5, 16049, "tS", 35, 0x20021, 0x401},  // "Studenten-Hohlstd."
    {'T', 6019, 4, 16023, "tT", 8, 0x1001F, 0x485},  // "Mittagspause zu kurz"
    {'T', 6019, 3, 16024, "tT", 8, 0x1001F, 0x483},  // "Mittagspause zu lang"
    {'T', 6019, 14, 11625, "tSUu", -1, 0x10034, 0x5},  // "Studentenkollision"
}};

constexpr std::array<CDiagPruefung, 41> kDiagKatalogMinuten{{
    {'U', 6024, 1, 16021, "UNK", -1, 0x22FD9, 0x0},  // "Nicht verplant"
    {'U', 6024, 2, 16022, "U", -1, 0x1001E, 0x0},  // "Fehlende Lehrer"
    {'K', 6020, 39, 16035, "KS", -1, 0x228B2, 0x5},  // "Pause zu kurz"
    {'K', 6020, 40, 16036, "KS", -1, 0x228B2, 0x5},  // "Pause zu lang"
    {'K', 6020, 4, 16023, "KT", 8, 0x22FB3, 0x85},  // "Mittagspause zu kurz"
    {'K', 6020, 3, 16024, "KT", 8, 0x22FB3, 0x85},  // "Mittagspause zu lang"
    {'K', 6020, 5, 16025, "KS", 35, 0x20021, 0x5},  // "Klassenhohlstunden"
    {'K', 6020, 8, 16027, "KT", 7, 0x22FB1, 0x81},  // "Zu wenig Std. / Tag"
    {'K', 6020, 7, 16028, "KT", 7, 0x22FB1, 0x81},  // "Zu viele Std. / Tag"
    {'K', 6020, 11, 16031, "KS", 9, 0x10025, 0x5},  // "Fachfolge-Verletzung"
    {'K', 6020, 13, 16033, "KS", 15, 0x10027, 0x5},  // "Dislozierte Räume"
    {'K', 6020, 14, 16034, "KS", -1, 0x10028, 0x5},  // "Klassenkollision"
    {'L', 6021, 39, 16035, "KS", -1, 0x228B2, 0x5},  // "Pause zu kurz"
    {'L', 6021, 15, 16038, "LHMD", 23, 0x22FBF, 0x145},  // "Zu wenig Hohlstunden"
    {'L', 6021, 16, 16039, "LHmD", 23, 0x22FBF, 0x145},  // "Zu viele Hohlstunden"
    {'L', 6021, 17, 16040, "LT", 20, 0x22FBF, 0x85},  // "Doppelhohlstunde"
    {'L', 6021, 4, 16023, "LT", 25, 0x22FB3, 0x85},  // "Mittagspause zu kurz"
    {'L', 6021, 3, 16024, "LT", 25, 0x22FB3, 0x85},  // "Mittagspause zu lang"
    {'L', 6021, 8, 16027, "LT", 24, 0x22FB1, 0x81},  // "Zu wenig Std. / Tag"
    {'L', 6021, 7, 16028, "LT", 24, 0x22FB1, 0x81},  // "Zu viele Std. / Tag"
    {'L', 6021, 13, 16033, "LS", 15, 0x10027, 0x5},  // "Dislozierte Räume"
    {'L', 6021, 11, 16031, "LS", 26, 0x10025, 0x5},  // "Fachfolge-Verletzung"
    {'L', 6021, 20, 16045, "LT", 27, 0x22F40, 0x81},  // "Stundenfolge"
    {'L', 6021, 23, 16046, "LS", 21, 0x23EC2, 0x1},  // "Einzelstunde"
    {'L', 6021, 14, 16050, "LSU", -1, 0x10028, 0x5},  // "Lehrerkollision"
    {'U', 6022, 24, 16055, "URSG", 0, 0x1002B, 0x0},  // "Fachraum fehlt"
    {'U', 6022, 25, 16056, "UkRS", 0, 0x1002C, 0x0},  // "Stunde ohne Raum"
    {'U', 6022, 27, 16058, "RSU", 19, 0x1002D, 0x5},  // "Raum zu klein"
    {'R', 6022, 39, 16035, "KS", -1, 0x228B2, 0x5},  // "Pause zu kurz"
    {'R', 6022, 14, 16051, "RSU", -1, 0x10028, 0x5},  // "Raumkollision"
    {'K', 6023, 28, 16063, "KFS", 33, 0x1002F, 0x5},  // "Fach 2 mal pro Tag"
    {'K', 6023, 31, 16066, "KFS", 4, 0x10030, 0x105},  // "2-Std.-Fach in Folge"
    {'K', 6023, 32, 16067, "KFS", 5, 0x10030, 0x105},  // "3-Std.-Fach in Folge"
    {'K', 6023, 33, 16068, "KFS", 2, 0x10031, 0x105},  // "Vorm.-Std. unerlaubt"
    {'K', 6023, 34, 16069, "KFS", 2, 0x10031, 0x105},  // "Nachm.-Std. unerl."
    {'K', 6023, 9, 16029, "KS", 11, 0x10024, 0x5},  // "Randstunden"
    {'K', 6023, 10, 16030, "KS", 30, 0x10024, 0x5},  // "Unerlaubte Randstd."
    {'K', 6023, 12, 16032, "KT", 16, 0x10026, 0x81},  // "Zu viele Hauptf./Tag"
    {'T', 6019, 5, 16049, "tS", 35, 0x20021, 0x5},  // "Studenten-Hohlstd."
    {'T', 6019, 4, 16023, "tT", 8, 0x1001F, 0x85},  // "Mittagspause zu kurz"
    {'T', 6019, 3, 16024, "tT", 8, 0x1001F, 0x85},  // "Mittagspause zu lang"
}};

struct CDiagSpaltenDef {
    char cBuchstabe;
    int nKopfText;
    int nKopfZeile;
    int nLegText;
    int nLegZeile;
    bool bAllein;  // the legend is the long text alone
};

constexpr std::array<CDiagSpaltenDef, 27> kDiagSpaltenDefs{{
    {'A', 16120, 2, 1403, 2, true},   {'B', 40211, 1, 11503, 6, true}, {'D', 6514, 2, 6514, 1, false},
    {'F', 6023, 2, 6023, 1, false},   {'G', 11401, 4, 11401, 2, false}, {'H', 11301, 3, 16009, 4, false},
    {'K', 6020, 2, 6020, 1, false},   {'k', 6020, 2, 6020, 1, false},  {'L', 6021, 2, 6021, 1, false},
    {'l', 16092, 3, 16092, 4, false}, {'M', 11301, 5, 11301, 4, false}, {'m', 11301, 7, 11301, 6, false},
    {'N', 11060, 4, 11060, 1, false}, {'P', 50253, 1, 50253, 2, true}, {'R', 6022, 2, 6022, 1, false},
    {'r', 6022, 2, 6022, 1, false},   {'S', 9035, 3, 9035, 2, false},  {'T', 9031, 3, 9031, 2, false},
    {'t', 6019, 2, 6019, 1, false},   {'U', 19054, 2, 19054, 1, false}, {'u', 19054, 2, 19054, 1, false},
    {'V', 16047, 3, 16047, 2, false}, {'v', 16054, 3, 16054, 2, false}, {'W', 16053, 3, 16053, 2, false},
    {'w', 16059, 3, 16059, 2, false}, {'g', 50250, 1, 50250, 2, true},  {' ', 0, 0, 0, 0, true},
}};

struct CDiagGrundDef {
    int nCode;
    int nText;
    int nZeile;
};

constexpr std::array<CDiagGrundDef, 39> kDiagGruende{{
    {1, 50250, 3},  {2, 50250, 4},  {3, 50250, 5},  {4, 50250, 6},  {5, 50250, 7},  {6, 50251, 1},
    {7, 50251, 2},  {8, 50251, 3},  {9, 50251, 4},  {30, 21007, 5}, {31, 11503, 4}, {32, 40420, 5},
    {33, 16034, 2}, {34, 50292, 1}, {35, 11205, 3}, {36, 50292, 2}, {37, 16025, 1}, {38, 16029, 1},
    {39, 50290, 3}, {40, 11204, 3}, {41, 11203, 3}, {42, 16031, 1}, {43, 16033, 1}, {44, 21007, 2},
    {45, 11201, 3}, {46, 11202, 3}, {47, 16046, 1}, {48, 16009, 4}, {49, 50292, 3}, {50, 50292, 4},
    {51, 12828, 2}, {52, 12808, 1}, {53, 11051, 4}, {54, 16063, 1}, {55, 16064, 1}, {56, 20008, 1},
    {57, 20008, 2}, {58, 16045, 1}, {0, 0, 0},
}};

}  // namespace

std::span<const CDiagPruefung> DiagKatalog(bool minuten)
{
    if (minuten) return kDiagKatalogMinuten;
    return kDiagKatalogStunden;
}

CDiagSpaltenText DiagSpaltenText(char buchstabe)
{
    for (const CDiagSpaltenDef& def : kDiagSpaltenDefs) {
        if (def.cBuchstabe != buchstabe || def.nKopfText == 0) continue;
        CDiagSpaltenText text;
        text.strKopf = LinguaText(def.nKopfText, def.nKopfZeile);
        std::string lang = LinguaText(def.nLegText, def.nLegZeile);
        if (buchstabe == 'u') {
            text.strKopf += "-2";
            lang += " 2";
        }
        text.strLegende = def.bAllein ? lang : text.strKopf + "=" + lang;
        return text;
    }
    return {};
}

std::string DiagPruefungsText(int nText)
{
    bool gefunden = false;
    std::string lang = LinguaText(nText, 1, &gefunden);
    return gefunden ? lang : LinguaText(nText, 2);
}

std::string DiagGruppenText(int nGruppe)
{
    bool gefunden = false;
    const std::string lang = LinguaText(nGruppe, 1, &gefunden);
    const std::string kurz = LinguaText(nGruppe, 2);
    return gefunden ? kurz + "=" + lang : kurz;
}

std::string DiagGrundText(int code)
{
    for (const CDiagGrundDef& def : kDiagGruende) {
        if (def.nCode == code && code != 0) return LinguaText(def.nText, def.nZeile);
    }
    return {};
}
