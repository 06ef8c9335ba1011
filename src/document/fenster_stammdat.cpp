// The "Alle Stammdaten" window's descriptor.

#include "document/fenster_stammdat.h"

#include "document/fensterliste.h"
#include "document/fenstertypen.h"

CFensterStammdat::CFensterStammdat()
    : CListenDruckFenster("ME", 'M', {kStandardX, kStandardY, kStandardBreite, kStandardHoehe, kStandardPane})
{
}

CFensterStammdat& TheStammdatFenster()
{
    return static_cast<CFensterStammdat&>(*FindStatischesFenster(FensterTyp("ME")));
}
