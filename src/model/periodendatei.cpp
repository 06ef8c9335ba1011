#include "model/periodendatei.h"

namespace {

IPeriodenDatei*& Registriert()
{
    static IPeriodenDatei* verw = nullptr;
    return verw;
}

}  // namespace

IPeriodenDatei* GetPeriodenDatei() { return Registriert(); }

void SetPeriodenDatei(IPeriodenDatei* verw) { Registriert() = verw; }
