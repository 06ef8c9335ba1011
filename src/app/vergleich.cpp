#include "app/vergleich.h"

#include "base/meldung.h"

namespace {

struct SVergleichsZustand {
    int modus = CVergleich::kKeiner;
    bool hauptfenster = false;
};

SVergleichsZustand& VergleichsZustand()
{
    static SVergleichsZustand zustand;
    return zustand;
}

}  // namespace

int CVergleich::SetModus(int modus, int an)
{
    SVergleichsZustand& zustand = VergleichsZustand();
    if (an != 1) {
        zustand.modus = kKeiner;
        return 0;
    }
    if (!zustand.hauptfenster) return -1;
    if (zustand.modus == kKeiner) {
        zustand.modus = modus;
        return 0;
    }
    ShowMeldung(zustand.modus == kStundenplan ? -4001401 : -4180001);
    return -2;
}

int CVergleich::Modus() { return VergleichsZustand().modus; }

void CVergleich::SetHauptfensterDa(bool da) { VergleichsZustand().hauptfenster = da; }
