#include "model/periodendatei.h"

#include "base/programm.h"

namespace {

IPeriodenDatei*& Registriert()
{
    return TheDienste().Platz<IPeriodenDatei>();
}

}  // namespace

IPeriodenDatei* GetPeriodenDatei() { return Registriert(); }

void SetPeriodenDatei(IPeriodenDatei* verw) { Registriert() = verw; }
