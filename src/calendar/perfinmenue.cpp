#include "calendar/perfinmenue.h"

#include <array>

#include "base/texttabelle.h"

std::vector<CPerFinMenuePunkt> PerFinFilterMenue(bool studenten)
{
    constexpr int kFilterErster = 31107;
    // Subject, class, teacher, room, student.
    constexpr std::array kArtTexte{6023, 6020, 6021, 6022, 6019};
    std::vector<CPerFinMenuePunkt> punkte;
    const std::string filter = LinguaText(72010, 1) + ": ";
    for (std::size_t i = 0; i < kArtTexte.size(); ++i) {
        if (i == kArtTexte.size() - 1 && !studenten) break;
        punkte.push_back({kFilterErster + static_cast<int>(i), filter + LinguaText(kArtTexte[i], 1)});
    }
    return punkte;
}

std::vector<CPerFinMenuePunkt> PerFinSpaltenMenue(std::span<const bool> sichtbar)
{
    struct Text {
        int nummer;
        int zeile;
    };
    constexpr std::array<Text, 10> kSpaltenTexte{
        Text{6024, 1}, Text{6023, 1}, Text{6020, 1},  Text{6021, 1},  Text{6022, 1},
        Text{11206, 1}, Text{11597, 1}, Text{11597, 2}, Text{50320, 1}, Text{10508, 1},
    };
    std::vector<CPerFinMenuePunkt> punkte;
    for (std::size_t s = 0; s < kSpaltenTexte.size(); ++s) {
        punkte.push_back({perfinmenue::kSpalteErste + static_cast<int>(s), LinguaText(kSpaltenTexte[s].nummer, kSpaltenTexte[s].zeile),
                          s < sichtbar.size() && sichtbar[s]});
    }
    return punkte;
}

std::vector<CPerFinMenuePunkt> PerFinKontextMenue(int art, bool zeilenBefehle, bool studenten)
{
    const bool jahr = art == 0;
    std::vector<CPerFinMenuePunkt> punkte;
    if (zeilenBefehle) {
        punkte.push_back({31033, LinguaText(jahr ? 11561 : 71173, 1)});
        if (jahr) punkte.push_back({31035, LinguaText(11563, 1)});
        punkte.push_back({});
        punkte.push_back({31034, LinguaText(jahr ? 11565 : 71175, 1)});
        if (jahr) punkte.push_back({31117, LinguaText(72009, 1)});
        punkte.push_back({});
        punkte.push_back({31036, LinguaText(jahr ? 11567 : 71176, 1)});
        if (jahr) punkte.push_back({31078, LinguaText(11568, 1)});
        punkte.push_back({});
    }
    punkte.push_back({31114, LinguaText(72011, 1)});
    punkte.push_back({});
    for (CPerFinMenuePunkt& filter : PerFinFilterMenue(studenten)) punkte.push_back(std::move(filter));
    return punkte;
}
