#include "model/landregeln_codes.h"

#include <array>
#include <string>

namespace {

constexpr std::string_view kKeinEintrag = "<kein Eintrag>";

constexpr std::array<CUntCodeZeile, 13> kUntArtenLang{{
    {'1', "Pflichtunterricht Jahrgang 1-4"},
    {'2', "Pflichtunterricht Jahrgang 5-6"},
    {'3', "Pflichtunterricht Jahrgang 7-9 bzw. 7-10"},
    {'4', "Pflichtunterricht Jahrgang 10"},
    {'5', "Pflichtunterricht Jahrgang 11"},
    {'6', "Kollegstufe 7, 8, 9 stv Pflicht bei BOS"},
    {'w', "Wahlunterricht"},
    {'e', "Ergänzungsunterricht"},
    {'f', "Förderunterricht"},
    {'a', "Arbeitsgemeinschaft"},
    {'p', "Pluskurs"},
    {'k', "Hausunterricht"},
    {' ', kKeinEintrag},
}};

constexpr std::array<CUntCodeZeile, 3> kUntArtenKurz{{
    {'w', "Wahlunterricht"},
    {'e', "Ergänzungsunterricht"},
    {' ', kKeinEintrag},
}};

constexpr std::array<CUntCodeZeile, 3> kUntTypen{{
    {'n', "Normaler Unterricht"},
    {'k', "Kürzung"},
    {'z', "zusätzlicher Unterricht"},
}};

constexpr std::array<CUntGrundZeile, 10> kUntGruende{{
    {1, 'L', "Keine Lehrkraft vorhanden"},
    {1, 'N', "nicht erfolgte Teilung"},
    {1, 'V', "Verwaltungsgründe"},
    {1, 'G', "geringe Schülerzahl"},
    {1, 'K', "Kooperation mit anderer Schule"},
    {1, 'P', "Plusprogramm"},
    {2, 'A', "Ausgleich anderes Fach"},
    {2, 'S', "sonstiger Grund"},
    {2, 'P', "Plusprogramm"},
    {2, 'T', "Teilung wegen Gruppengröße"},
}};

constexpr std::array<CUntCodeZeile, 13> kUntArtenMEVO{{
    {'1', "Pflichtfach"},
    {'2', "Wahlpflichtfach"},
    {'3', "Wahlkurse"},
    {'4', "Neigungsunterricht"},
    {'5', "Religions-/Ersatzunterricht"},
    {'6', "Grundkurs"},
    {'7', "Projektkurs"},
    {'8', "Leistungskurs"},
    {'9', "Förderunterricht"},
    {'A', "Zusatzbedarf Halbtagsschule"},
    {'B', "Zusatzbedarf Ganztagsschule"},
    {'C', "Basiskurs"},
    {'D', "Erweiterungskurs"},
}};

constexpr std::array<CKatalogZeile, 37> kSchulformen{{
    {24, "Frühförderung"},
    {1, "Vorklasse"},
    {13, "Diagnoseförderklasse"},
    {2, "Grundschule"},
    {3, "Realschule"},
    {4, "Regionale Schule"},
    {5, "Hauptschule"},
    {6, "Gymnasium"},
    {7, "Gymnasium - Abendgymnasium"},
    {8, "Gymnasium - Progymnasium"},
    {9, "Integrierte Gesamtschule"},
    {10, "Waldorfschule"},
    {11, "Fachgymnasium"},
    {12, "Bildungsgang übergreifende Klasse"},
    {14, "Förderschule - allgemeine"},
    {15, "Förderschule - Schule für Blinde & Sehbehinderte"},
    {16, "Förderschule - Schule für Erziehungsschwierige"},
    {17, "Förderschule - Schule für Gehörlose"},
    {18, "Förderschule - Schule für Körperbehinderte"},
    {19, "Förderschule - Schule für Mehrfachbehinderte"},
    {20, "Förderschule - Schule für Schwerhörige"},
    {21, "Förderschule - Schule zur ind. Lebensbewältigung"},
    {22, "Förderschule - Schulteil für Kranke"},
    {23, "Förderschule - Sprachheilschule"},
    {25, "Förderklasse für Aussiedler und Ausländer"},
    {26, "Berufsvorbereitende Bildungsmaßnahme"},
    {27, "Berufsschule"},
    {28, "Berufsfachschule"},
    {29, "Fachschule für Sozialwesen"},
    {30, "Fachschule, die keine FS für Sozialwesen ist"},
    {31, "Fachoberschule 1-jährig"},
    {32, "Fachoberschule 2-jährig"},
    {33, "Höhere Berufsfachschule für Assistenzberufe"},
    {34, "Höhere Berufsfachschule für das Sozialwesen"},
    {35, "Höhere Berufsfachschule für Gesundheitsfachberufe"},
    {36, "Höhere Berufsfachschule für Kosmetik"},
    {37, "Sonstige"},
}};

constexpr std::array<CKatalogZeile, 28> kJahrgangsstufen{{
    {1, "Frühförderung"},
    {2, "Vorklasse an GS"},
    {3, "Vorklasse an Förderschulen"},
    {4, "Diagnoseförderklasse 0"},
    {5, "Diagnoseförderklasse 1"},
    {6, "Diagnoseförderklasse 2"},
    {7, "Jahrgangsstufe 1"},
    {8, "Jahrgangsstufe 2"},
    {9, "Jahrgangsstufe 3"},
    {10, "Jahrgangsstufe 4"},
    {11, "Jahrgangsstufe 5"},
    {12, "Jahrgangsstufe 6"},
    {13, "Jahrgangsstufe 7"},
    {14, "Jahrgangsstufe 8"},
    {15, "Jahrgangsstufe 9"},
    {16, "Jahrgangsstufe 10"},
    {17, "Jahrgangsstufe 11"},
    {18, "Jahrgangsstufe 12"},
    {19, "Jahrgangsstufe 13"},
    {20, "Unterstufe (US)"},
    {21, "Mittelstufe (MS)"},
    {22, "Oberstufe (OS)"},
    {23, "Abschlussstufe (AS)"},
    {25, "1. Jahr Berufliche Schule"},
    {26, "2. Jahr Berufliche Schule"},
    {27, "3. Jahr Berufliche Schule"},
    {28, "4. Jahr Berufliche Schule"},
    {24, "keine"},
}};

template <class Zeile>
int FindCode(std::span<const Zeile> zeilen, std::string_view text)
{
    if (text.size() != 1) return -1;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].code == text[0]) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

std::span<const CUntCodeZeile> UntArtenLang() { return kUntArtenLang; }
std::span<const CUntCodeZeile> UntArtenKurz() { return kUntArtenKurz; }
std::span<const CUntCodeZeile> UntTypen() { return kUntTypen; }
std::span<const CUntGrundZeile> UntGruende() { return kUntGruende; }
std::span<const CUntCodeZeile> UntArtenMEVO() { return kUntArtenMEVO; }

std::span<const CKatalogZeile> KatalogMEVO(int katalog)
{
    if (katalog == 1) return kSchulformen;
    if (katalog == 2) return kJahrgangsstufen;
    return {};
}

int FindCodeZeile(std::span<const CUntCodeZeile> zeilen, std::string_view text) { return FindCode(zeilen, text); }
int FindGrundZeile(std::span<const CUntGrundZeile> zeilen, std::string_view text) { return FindCode(zeilen, text); }
