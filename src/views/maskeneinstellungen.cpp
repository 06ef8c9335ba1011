#include "views/maskeneinstellungen.h"

#include "base/meldung.h"
#include "base/winstil.h"

namespace {

constexpr int kEinstellungFolgeperiodenFrage = 10515;

int& PeriodChangeModeWert()
{
    static int modus = 4;
    return modus;
}

}  // namespace

int GetPeriodChangeMode()
{
    // A value the program does not know (a profile edited by hand) asks.
    const int modus = PeriodChangeModeWert();
    return modus == 1 || modus == 2 ? modus : 4;
}

void SetPeriodChangeMode(int modus) { PeriodChangeModeWert() = modus; }

bool FolgeperiodenAendern()
{
    switch (GetPeriodChangeMode()) {
    case 1: return true;
    case 2: return false;
    default: return ShowMeldung(kEinstellungFolgeperiodenFrage, {}, 0, {}, 0, MB_YESNO) == IDYES;
    }
}
