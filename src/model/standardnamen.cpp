// The default-name table and its lookup.

#include "model/standardnamen.h"

#include <array>

#include "base/texttabelle.h"
#include "model/kopfwerte.h"
#include "model/detail/testschultext.h"

namespace {

struct StandardName {
    std::string_view deutsch;
    int text;   // line 1 of a positive number; -(number * 100 + line)
    int laenge;  // characters of the text; 99: all of it
};

constexpr int kGanz = 99;

// Longer names stand before their beginnings: the first match wins.
constexpr std::array<StandardName, 39> kStandardNamen{{
    {"Klassenplan gross", -602003, kGanz}, {"Klassen Übersicht", -602004, kGanz}, {"Klasse", 6020, kGanz},
    {"Kla", 6020, 3},                     {"Lehrer / Werteinheiten", -602105, kGanz},
    {"Lehrerplan gross", -602103, kGanz}, {"Lehrer Übersicht", -602104, kGanz}, {"Lehrer", 6021, kGanz},
    {"Leh", 6021, 3},                     {"Raumplan gross", -602203, kGanz},   {"Raum Übersicht", -602204, kGanz},
    {"Raum", 6022, kGanz},                {"Rau", 6022, 3},                     {"Fach", 6023, kGanz},
    {"Fac", 6023, 3},                     {"Alle", 6029, kGanz},                {"All", 6029, 3},
    {"Matrix", 18109, kGanz},             {"Mat", 18109, 3},                    {"Gang", 6025, kGanz},
    {"Gan", 6025, 3},                     {"Student", 6019, kGanz},             {"Stud", 6019, 4},
    {"Stundentafel", 18128, kGanz},       {"Stun", 18128, 4},                   {"Gruppe", 26006, kGanz},
    {"Gru", 26006, 3},                    {"Abteilung", 6028, kGanz},           {"Abt", 1201, 3},
    {"Beschreibung", 6027, kGanz},        {"Bes", 6027, 3},                     {"Stammdaten", 8090, kGanz},
    {"Unterricht", 6024, kGanz},          {"Unt", 6024, 3},                     {"Stundenpläne", 26010, kGanz},
    {"Vertretung", 22103, kGanz},         {"Kalender", 16310, kGanz},           {"Absenzen", 16314, kGanz},
    {"Abs", 16314, 3},
}};

std::string TextStandardnamen(int ref, int laenge)
{
    const std::string text = ref < 0 ? LinguaText(ref) : LinguaText(ref, 1);
    return laenge == kGanz ? text : ErsteZeichen(text, laenge);
}

}  // namespace

std::string TranslateDefaultName(std::string_view name)
{
    if (name.empty()) return std::string(name);
    for (const StandardName& zeile : kStandardNamen) {
        const std::size_t l = zeile.deutsch.size();
        std::string vorne;
        std::size_t ab = 0;
        if (name.starts_with("U-")) {
            vorne = ErsteZeichen(LinguaText(6024, 1), 1) + "-";
            ab = 2;
        } else if (name.starts_with("Ver-")) {
            vorne = ErsteZeichen(LinguaText(22103, 1), 3) + "-";
            ab = 4;
        }
        if (name.substr(ab).substr(0, l) != zeile.deutsch) continue;
        return vorne + TextStandardnamen(zeile.text, zeile.laenge) + std::string(name.substr(ab + l));
    }
    return std::string(name);
}

void TranslateDefaultNamePair(std::string& name1, std::string& name2)
{
    if (TheKopfWerte().m_bKopfFlag) return;
    name1 = TranslateDefaultName(name1);
    name2 = TranslateDefaultName(name2);
}
