#include "model/periodenname.h"

#include "base/programm.h"

namespace {
struct CPeriodenNameHaken {
    using Typ = PeriodenNameFn;
};

}  // namespace

PeriodenNameFn SetPeriodenNameFn(PeriodenNameFn fn) { return TheDienste().SetFn<CPeriodenNameHaken>(fn); }

std::string PeriodenName(int periode)
{
    const auto haken = TheDienste().GetFn<CPeriodenNameHaken>();
    return haken != nullptr ? haken(periode) : std::string();
}
