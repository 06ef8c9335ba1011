#include "base/fensternachricht.h"

#include <utility>

#include "base/programm.h"

namespace {

struct CNachrichtAnAlleRegistriertHaken {
    using Typ = NachrichtAnAlleFn;
};

NachrichtAnAlleFn& NachrichtAnAlleRegistriert()
{
    return TheDienste().Wert<CNachrichtAnAlleRegistriertHaken>();
}

}  // namespace

NachrichtAnAlleFn SetNachrichtAnAlle(NachrichtAnAlleFn fn)
{
    return std::exchange(NachrichtAnAlleRegistriert(), std::move(fn));
}

std::intptr_t NachrichtAnAlle(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    const NachrichtAnAlleFn& fn = NachrichtAnAlleRegistriert();
    return fn ? fn(message, wParam, lParam) : 0;
}
