#include "optimiser/gewichtung.h"

#include <algorithm>
#include <array>

#include "model/opteinstellungen.h"

namespace {

using enum EGewichtZusatz;

constexpr std::array<SGewichtZiel, 6> kGewLehrerZiele{{
    {21, 16066, 12836, 1, false},
    {23, 16000, 12831, 1, false},
    {20, 16001, 12837, 1, false},
    {25, 16006, 12833, 1, false},
    {26, 16002, 12834, 1, true},
    {32, 16005, 12842, 1, true},
}};
// Position 31 weighs the rule of the last morning period and stands in
// that group, hidden with it in Light mode.
constexpr std::array<SGewichtZiel, 3> kGewLehrer2Ziele{{
    {24, 16004, 12832, 1, false},
    {27, 16003, 12835, 1, false},
    {31, 16079, 11313, 3, true},
}};
constexpr std::array<SGewichtZiel, 4> kGewKlasseZiele{{
    {35, 16067, 12803, 1, false},
    {7, 16073, 12813, 1, false},
    {8, 16015, 12814, 1, false},
    {9, 16016, 12815, 1, true},
}};
constexpr std::array<SGewichtZiel, 5> kGewFachZiele{{
    {11, 16068, 12817, 1, true},
    {12, 16074, 12818, 1, true},
    {13, 16021, 12819, 1, false},
    {14, 16022, 12820, 1, false},
    {30, 16025, 12841, 1, true},
}};
constexpr std::array<SGewichtZiel, 4> kGewHauptfachZiele{{
    {16, 16072, 12822, 1, false},
    {17, 16078, 12823, 1, false},
    {28, 16058, 12828, 1, true},
    {29, 16059, 12829, 1, true},
}};
constexpr std::array<SGewichtZiel, 3> kGewRaumZiele{{
    {0, 16069, 12806, 1, false},
    {15, 16075, 12821, 1, true},
    {19, 16033, 12826, 1, true},
}};
constexpr std::array<SGewichtZiel, 7> kGewUnterrichtZiele{{
    {33, 16070, 12801, 1, false},
    {34, 16076, 12802, 1, false},
    {4, 16037, 12810, 1, false},
    {5, 16038, 12811, 1, false},
    {6, 16039, 12812, 1, false},
    {10, 16040, 12816, 1, false},
    {36, 16041, 12804, 1, true},
}};
constexpr std::array<SGewichtZiel, 5> kGewZeitZiele{{
    {22, 16071, 12830, 1, false},
    {1, 16077, 12807, 1, false},
    {2, 16049, 12808, 1, false},
    {3, 16050, 12809, 1, false},
    {18, 16051, 12824, 1, false},
}};

// Both teacher pages show the help of the first.
constexpr std::array<SGewichtSeite, 9> kGewichtSeiten{{
    {"CGewLehrer", 4048, "Lehrer", 4048, kGewLehrerZiele, Keiner},
    {"CGewLehrer2", 4055, "Lehrer", 4048, kGewLehrer2Ziele, LetzteVormittag},
    {"CGewKlasse", 4049, "Klassen", 4049, kGewKlasseZiele, Keiner},
    {"CGewFach", 4050, "Fächer", 4050, kGewFachZiele, Keiner},
    {"CGewHauptfach", 4054, "Hauptfächer", 4054, kGewHauptfachZiele, Grenzstunde},
    {"CGewRaum", 4051, "Räume", 4051, kGewRaumZiele, Keiner},
    {"CGewUnterricht", 4052, "Stundenverteilung", 4052, kGewUnterrichtZiele, Keiner},
    {"CGewZeit", 4053, "Zeitwünsche", 4053, kGewZeitZiele, Keiner},
    {"CGewDiagramm", 4233, "Analyse", 4233, {}, Keiner},
}};

}  // namespace

std::span<const SGewichtSeite> GewichtungSeiten() { return kGewichtSeiten; }

bool GewichtSeiteDa(const SGewichtSeite& seite, bool light, std::string_view land)
{
    return seite.klasse != gewichtung::kFachSeite || !light || land == "FI";
}

int GewichtStufeAusZeichen(char zeichen) { return zeichen >= '0' && zeichen <= '9' ? zeichen - '0' : 0; }

int GewichtStufe(std::string_view text, int position)
{
    if (position < 0 || static_cast<std::size_t>(position) >= text.size()) return 0;
    return GewichtStufeAusZeichen(text[static_cast<std::size_t>(position)]);
}

void SetGewichtStufe(std::string& text, int position, int stufe)
{
    if (position < 0) return;
    const auto stelle = static_cast<std::size_t>(position);
    if (text.size() <= stelle) text.resize(stelle + 1, COptEinstellungen::kStufeNeu);
    text[stelle] = static_cast<char>('0' + std::clamp(stufe, 0, gewichtung::kStufen - 1));
}
