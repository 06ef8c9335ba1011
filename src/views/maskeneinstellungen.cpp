#include "views/maskeneinstellungen.h"

namespace {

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
