#include "model/vertretungsdienste.h"

#include "base/programm.h"

IVertretungsDienste* SetVertretungsDienste(IVertretungsDienste* dienste)
{
    return TheDienste().Set<IVertretungsDienste>(dienste);
}

IVertretungsDienste* GetVertretungsDienste() { return TheDienste().Get<IVertretungsDienste>(); }

bool IstVertretungAktiv()
{
    auto* haken = TheDienste().Get<IVertretungsDienste>();
    return haken != nullptr && haken->IstAktiv();
}
