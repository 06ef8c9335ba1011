#include "model/periodenwechsel.h"

#include <utility>

namespace {
PeriodenWechselFn& Wechsel()
{
    static PeriodenWechselFn fn = nullptr;
    return fn;
}
}  // namespace

PeriodenWechselFn SetPeriodenWechsel(PeriodenWechselFn fn) { return std::exchange(Wechsel(), fn); }

void PeriodenWechseln(int von, int nach, int flags)
{
    if (Wechsel() != nullptr) Wechsel()(von, nach, flags);
}
