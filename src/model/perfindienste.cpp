#include "model/perfindienste.h"

#include "base/programm.h"

IPerFinDienste* GetPerFinDienste() { return TheDienste().Get<IPerFinDienste>(); }

IPerFinDienste* SetPerFinDienste(IPerFinDienste* dienste) { return TheDienste().Set<IPerFinDienste>(dienste); }

void PerFinLinkUnt()
{
    if (IPerFinDienste* dienste = GetPerFinDienste()) dienste->LinkUnt();
}

void PerFinUntNummernUebernehmen()
{
    if (IPerFinDienste* dienste = GetPerFinDienste()) dienste->UntNummernUebernehmen();
}
