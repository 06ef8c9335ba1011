#include "document/ui/hauptfenster.h"

#include "base/programm.h"
#include "document/befehlsweg.h"

IHauptfenster* Hauptfenster() { return TheDienste().Get<IHauptfenster>(); }

QMdiArea* HauptfensterBereich()
{
    const IHauptfenster* haupt = Hauptfenster();
    return haupt != nullptr ? haupt->MdiArea() : nullptr;
}

bool HauptfensterErlaubt(int flags)
{
    const IHauptfenster* haupt = Hauptfenster();
    return haupt == nullptr || CheckCommandAllowed(haupt->BefehlsLage(), flags) == 0;
}
