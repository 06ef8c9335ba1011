// The "Alle Stammdaten" window's descriptor.

#include "input/fenster_stammdat.h"

#include "document/fensterliste.h"
#include "document/fenstertypen.h"

CFensterStammdat::CFensterStammdat()
    : CListenDruckFenster("ME", 'M', {kStandardX, kStandardY, kStandardBreite, kStandardHoehe, kStandardPane})
{
}

CFensterStammdat* GetStammdatFenster() { return FindEigenesFenster<CFensterStammdat>("ME"); }

CFensterStammdat& TheStammdatFenster() { return dynamic_cast<CFensterStammdat&>(*FindStatischesFenster(FensterTyp("ME"))); }
