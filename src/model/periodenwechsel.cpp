#include "model/periodenwechsel.h"

#include <utility>

#include "base/programm.h"

namespace {
struct CPeriodenWechselHaken {
    using Typ = PeriodenWechselFn;
};

PeriodenWechselFn& Wechsel()
{
    return TheDienste().Wert<CPeriodenWechselHaken>();
}
}  // namespace

PeriodenWechselFn SetPeriodenWechsel(PeriodenWechselFn fn) { return std::exchange(Wechsel(), fn); }

void PeriodenWechseln(int von, int nach, int flags)
{
    if (Wechsel() != nullptr) Wechsel()(von, nach, flags);
}
