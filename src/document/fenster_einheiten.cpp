// The descriptor of the lesson-units window.

#include "document/fenster_einheiten.h"

#include "document/fenster_unteingabe.h"
#include "document/fensterliste.h"
#include "document/fenstertypen.h"

CFensterOptUntEinheiten::CFensterOptUntEinheiten()
    : CListenDruckFenster("EU", 'e',
                          {CFensterUnteingabe::kStandardX, CFensterUnteingabe::kStandardY,
                           CFensterUnteingabe::kStandardBreite, CFensterUnteingabe::kStandardHoehe,
                           CFensterUnteingabe::kStandardPane})
{
}

CFensterOptUntEinheiten& TheEinheitenFenster()
{
    return static_cast<CFensterOptUntEinheiten&>(*FindStatischesFenster(FensterTyp("EU")));
}
