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

int GetPeriodChangeMode() { return PeriodChangeModeWert(); }

void SetPeriodChangeMode(int modus) { PeriodChangeModeWert() = modus; }

bool FolgeperiodenAendern()
{
    switch (GetPeriodChangeMode()) {
    case 1: return true;
    case 2: return false;
    default: return ShowMeldung(kEinstellungFolgeperiodenFrage, {}, 0, {}, 0, MB_YESNO) == IDYES;
    }
}
