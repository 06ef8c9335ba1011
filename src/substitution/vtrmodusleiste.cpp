#include "substitution/vtrmodusleiste.h"

#include <utility>

#include "base/programm.h"

namespace {
struct CVtrModusLeisteHaken {
    using Typ = VtrModusLeisteFn;
};
}  // namespace

VtrModusLeisteFn SetVtrModusLeisteFn(VtrModusLeisteFn fn)
{
    return TheDienste().SetFn<CVtrModusLeisteHaken>(std::move(fn));
}

void VtrModusLeiste(bool gewechselt)
{
    if (const auto haken = TheDienste().GetFn<CVtrModusLeisteHaken>()) haken(gewechselt);
}
