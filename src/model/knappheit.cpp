#include "model/knappheit.h"

std::uint16_t Knappheit(std::int16_t basis, std::int16_t anzahl)
{
    constexpr int kOhneZuschlag = 20;
    int gewicht = basis / 8;
    if (anzahl <= 0) {
        gewicht += 2 * basis;
    } else if (anzahl <= kOhneZuschlag) {
        int teiler = 1;
        for (int schritt = 0; schritt < anzahl / 2 && teiler <= basis; ++schritt) teiler *= 2;
        gewicht += basis / teiler;
    }
    return static_cast<std::uint16_t>(gewicht);
}
