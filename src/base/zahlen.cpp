#include "base/zahlen.h"

namespace {

template <class Zahl, class Halbe>
void HalbeAddieren(int units, int halves, Zahl& count, Halbe& halfCount)
{
    int ganze = count + units;
    int halbe = halfCount + halves;
    if (halbe >= 2) {
        ganze += halbe / 2;
        halbe %= 2;
    }
    count = static_cast<Zahl>(ganze);
    halfCount = static_cast<Halbe>(halbe);
}

}  // namespace

int IntPower(int a, int n)
{
    // Unsigned products: wrapping is defined and gives the 32-bit result.
    unsigned basis = static_cast<unsigned>(a);
    unsigned ergebnis = 1;
    unsigned exponent = n < 0 ? 0U - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    while (exponent != 0) {
        if (exponent & 1U) ergebnis *= basis;
        exponent >>= 1;
        if (exponent != 0) basis *= basis;
    }
    const int potenz = static_cast<int>(ergebnis);
    if (n >= 0) return potenz;
    return potenz == 0 ? 0 : 1 / potenz;
}

void AddHalves(int units, int halves, int& count, int& halfCount)
{
    HalbeAddieren(units, halves, count, halfCount);
}

void AddHalvesShort(int units, int halves, std::uint16_t& count, std::uint8_t& halfCount)
{
    HalbeAddieren(units, halves, count, halfCount);
}
