#include "courses/kursstudmatrix_regeln.h"

#include <cstdio>

namespace kursstudmatrix {

int LoeseAktion(int aktion, bool zugeordnet, bool hatWahl, bool neueWahlenErlaubt) {
    const int neu = neueWahlenErlaubt ? kNeueWahl : kFehlschlag;
    switch (aktion) {
    case kZuordnen:
        if (zugeordnet) return kFehlschlag;
        return hatWahl ? kZuordnen : neu;
    case kFreigeben:
        return zugeordnet && hatWahl ? kFreigeben : kFehlschlag;
    case kUmschalten:
        if (!hatWahl) return neu;
        return zugeordnet ? kFreigeben : kZuordnen;
    case kNeueWahl:
        return hatWahl ? kFehlschlag : neu;
    default:
        return hatWahl ? kAktualisieren : kFehlschlag;
    }
}

std::string ZellText(int code, int wahlNummer) {
    std::string text;
    if ((code & kGewaehlt) != 0 && wahlNummer > 0) {
        char puffer[16];
        std::snprintf(puffer, sizeof puffer, "%02d", wahlNummer);
        text = puffer;
    }
    if ((code & kZugeordnet) != 0) text += 'X';
    return text;
}

std::optional<std::uint32_t> ZellFarbe(int code, std::uint32_t zugeordnetFarbe,
                                       std::uint32_t konfliktFarbe) {
    const bool konflikt = (code & kKonflikt) != 0;
    if ((code & kZugeordnet) != 0) return konflikt ? konfliktFarbe : zugeordnetFarbe;
    if (konflikt) return konfliktFarbe;
    if ((code & kGewaehlt) != 0) return kGewaehltFarbe;
    return std::nullopt;
}

}  // namespace kursstudmatrix
