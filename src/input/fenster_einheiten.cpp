// The descriptor of the lesson-units window.

#include "input/fenster_einheiten.h"

#include "input/fenster_unteingabe.h"
#include "document/fensterliste.h"
#include "document/fenstertypen.h"

CFensterOptUntEinheiten::CFensterOptUntEinheiten()
    : CListenDruckFenster("EU", 'e',
                          {CFensterUnteingabe::kStandardX, CFensterUnteingabe::kStandardY,
                           CFensterUnteingabe::kStandardBreite, CFensterUnteingabe::kStandardHoehe,
                           CFensterUnteingabe::kStandardPane})
{
}

CFensterOptUntEinheiten* GetEinheitenFenster() { return FindEigenesFenster<CFensterOptUntEinheiten>("EU"); }

CFensterOptUntEinheiten& TheEinheitenFenster() { return dynamic_cast<CFensterOptUntEinheiten&>(*FindStatischesFenster(FensterTyp("EU"))); }
