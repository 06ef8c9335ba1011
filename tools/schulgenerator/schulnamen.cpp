#include "schulgenerator/schulnamen.h"

#include <array>
#include <cctype>

namespace schulnamen {

namespace {

constexpr std::array kFaecher{
    Fach{"D", "Deutsch", 4, ""},
    Fach{"M", "Mathematik", 4, ""},
    Fach{"E", "Englisch", 4, ""},
    Fach{"BIO", "Biologie", 2, "BIO1"},
    Fach{"SP", "Sport", 3, "TH1"},
    Fach{"GE", "Geschichte", 2, ""},
    Fach{"EK", "Erdkunde", 2, ""},
    Fach{"PH", "Physik", 2, "PH1"},
    Fach{"CH", "Chemie", 2, "CH1"},
    Fach{"MU", "Musik", 2, "MU1"},
    Fach{"KU", "Kunst", 2, "KU1"},
    Fach{"REL", "Religion", 2, ""},
    Fach{"F", "Französisch", 3, ""},
    Fach{"L", "Latein", 3, ""},
    Fach{"INF", "Informatik", 1, "INF1"},
    Fach{"PO", "Politik", 1, ""},
    Fach{"ETH", "Ethik", 1, ""},
    Fach{"WI", "Wirtschaft", 1, ""},
    Fach{"NWT", "Naturwissenschaft und Technik", 1, "PH1"},
    Fach{"DS", "Darstellendes Spiel", 1, ""},
    Fach{"SPA", "Spanisch", 3, ""},
    Fach{"TC", "Technik", 1, "TC1"},
    Fach{"PSY", "Psychologie", 1, ""},
    Fach{"PHI", "Philosophie", 1, ""},
    Fach{"SOZ", "Sozialkunde", 1, ""},
};

constexpr std::array kFachraeume{
    Fachraum{"TH1", "Turnhalle"},   Fachraum{"BIO1", "Biologiesaal"}, Fachraum{"PH1", "Physiksaal"},
    Fachraum{"CH1", "Chemiesaal"},  Fachraum{"MU1", "Musiksaal"},     Fachraum{"KU1", "Kunstraum"},
    Fachraum{"INF1", "Computerraum"}, Fachraum{"TC1", "Werkraum"},
};

constexpr std::array<std::string_view, 40> kNachnamen{
    "Müller",  "Schmidt",   "Schneider", "Fischer", "Weber",     "Meyer",   "Wagner",  "Becker",
    "Schulz",  "Hoffmann",  "Koch",      "Richter", "Klein",     "Wolf",    "Schröder", "Neumann",
    "Braun",   "Zimmermann", "Krüger",   "Hofmann", "Hartmann",  "Lange",   "Werner",  "Krause",
    "Lehmann", "Köhler",    "Walter",    "Maier",   "Huber",     "Kaiser",  "Fuchs",   "Peters",
    "Lang",    "Scholz",    "Möller",    "Jung",    "Hahn",      "Vogel",   "Friedrich", "Günther",
};

constexpr std::array<std::string_view, 20> kVornamen{
    "Anna",  "Thomas", "Julia",  "Michael", "Sabine", "Andreas", "Claudia", "Stefan", "Katrin", "Jörg",
    "Petra", "Markus", "Ulrike", "Frank",   "Monika", "Jürgen",  "Birgit",  "Uwe",    "Heike",  "Tobias",
};

constexpr std::array<Vorname, 40> kSchuelerVornamen{{
    {"Lena", true},   {"Finn", false},   {"Emma", true},   {"Jonas", false},  {"Mia", true},     {"Paul", false},
    {"Hannah", true}, {"Leon", false},   {"Sophie", true}, {"Luca", false},   {"Lea", true},     {"Ben", false},
    {"Marie", true},  {"Elias", false},  {"Laura", true},  {"Noah", false},   {"Anna", true},    {"Felix", false},
    {"Clara", true},  {"Lukas", false},  {"Johanna", true}, {"Max", false},   {"Emily", true},   {"Tim", false},
    {"Lina", true},   {"Moritz", false}, {"Amelie", true}, {"David", false},  {"Charlotte", true}, {"Jan", false},
    {"Maja", true},   {"Niklas", false}, {"Sarah", true},  {"Simon", false},  {"Nele", true},    {"Erik", false},
    {"Ida", true},    {"Julian", false}, {"Greta", true},  {"Philipp", false},
}};

// The letters of a name with the UTF-8 umlauts ä ö ü (0xC3 0xA4, 0xB6,
// 0xBC, and their capitals 0x84, 0x96, 0x9C) and ß spelt out.
std::string Ausgeschrieben(std::string_view name)
{
    std::string buchstaben;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x80) {
            buchstaben += static_cast<char>(c);
        } else if (c == 0xC3 && i + 1 < name.size()) {
            const auto zweites = static_cast<unsigned char>(name[++i]);
            switch (zweites) {
            case 0xA4: buchstaben += "ae"; break;
            case 0xB6: buchstaben += "oe"; break;
            case 0xBC: buchstaben += "ue"; break;
            case 0x84: buchstaben += "Ae"; break;
            case 0x96: buchstaben += "Oe"; break;
            case 0x9C: buchstaben += "Ue"; break;
            case 0x9F: buchstaben += "ss"; break;
            default: break;
            }
        }
    }
    return buchstaben;
}

}  // namespace

std::span<const Fach> Faecher() { return kFaecher; }
std::span<const Fachraum> Fachraeume() { return kFachraeume; }
std::span<const std::string_view> Nachnamen() { return kNachnamen; }
std::span<const std::string_view> Vornamen() { return kVornamen; }
std::span<const Vorname> SchuelerVornamen() { return kSchuelerVornamen; }

std::string ZusatzFach(int i) { return "WP" + std::to_string(i + 1); }

std::string Klasse(int i, int parallel)
{
    return std::to_string(5 + i / parallel) + static_cast<char>('a' + i % parallel);
}

std::string Raum(int i) { return "R" + std::to_string(100 * (1 + i / 10) + 1 + i % 10); }

std::string LehrerKurz(std::string_view nachname, int variante)
{
    std::string buchstaben = Ausgeschrieben(nachname);
    for (char& c : buchstaben) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string kurz = buchstaben.substr(0, 3);
    if (variante == 1 && buchstaben.size() > 3) kurz = buchstaben.substr(0, 2) + buchstaben.back();
    if (variante > 1) kurz += std::to_string(variante);
    return kurz;
}

std::string SchuelerKurz(std::string_view nachname, std::string_view vorname, int variante)
{
    std::string kurz = Ausgeschrieben(nachname) + Ausgeschrieben(vorname).substr(0, 2);
    if (variante > 0) kurz += std::to_string(variante + 1);
    return kurz;
}

}  // namespace schulnamen
