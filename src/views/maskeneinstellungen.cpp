#include "views/maskeneinstellungen.h"

namespace {

int& PeriodChangeModeWert()
{
    static int modus = 4;
    return modus;
}

}  // namespace

int GetPeriodChangeMode() { return PeriodChangeModeWert(); }

void SetPeriodChangeMode(int modus) { PeriodChangeModeWert() = modus; }
