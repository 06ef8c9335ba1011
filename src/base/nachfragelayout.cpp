#include "base/nachfragelayout.h"

#include <algorithm>

SNachfrageTextMass TextLineCount(std::string_view text, const std::function<int(std::string_view)>& wortBreite,
                                 int blank)
{
    SNachfrageTextMass mass;
    int laufend = 0;
    std::size_t wortAnfang = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool ende = i == text.size();
        const char c = ende ? '\0' : text[i];
        if (!ende && c != ' ' && c != '\n') continue;
        const std::string_view wort = text.substr(wortAnfang, i - wortAnfang);
        const int w = wort.empty() ? 0 : wortBreite(wort);
        if (laufend + w < kNachfrageTextBreite + 1) {
            laufend += w + blank;
            mass.breite = std::max(mass.breite, laufend);
        } else {
            laufend = w;
            ++mass.zeilen;
        }
        if (c == '\n') {
            ++mass.zeilen;
            laufend = 0;
        }
        wortAnfang = i + 1;
    }
    mass.breite = std::min(mass.breite, kNachfrageTextBreite);
    return mass;
}

int NachfrageKnopfX(int fensterBreite, int anzahl, int k)
{
    if (anzahl <= 0) return 0;
    const int abstand = (fensterBreite - kNachfrageKnopfBreite * anzahl) / (anzahl + 1);
    return abstand + k * (abstand + kNachfrageKnopfBreite);
}
