#include "input/untformregeln.h"

namespace {

constexpr int kUntHilfeBasis = 0x20000;

}  // namespace

int UntFormHilfeThema(int control)
{
    switch (control) {
    case 12001:
    case 12113:
    case 12161: return kUntHilfeBasis + control;
    default: return kUntFormHilfe;
    }
}

int UntNormalformModus(bool esc, bool altRechts, bool alt, bool strg)
{
    if (esc) return 1;
    if (altRechts) return 4;
    if (alt) return 2;
    if (strg) return 3;
    return 0;
}

int UntNormalformSchritt(int schritt, int modus, bool light)
{
    if (modus == 1) schritt = 4;
    if (modus >= 2 && modus <= 4) schritt = modus - 1;
    if (schritt < 1 || schritt > 4) schritt = 1;
    return light && schritt == 2 ? 3 : schritt;
}
