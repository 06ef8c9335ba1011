#include "model/elementloeschtest.h"

#include "base/programm.h"

namespace {
struct CAnrechnungsGrundTestHaken {
    using Typ = AnrechnungsGrundLoeschTestFn;
};

}  // namespace

AnrechnungsGrundLoeschTestFn SetAnrechnungsGrundLoeschTest(AnrechnungsGrundLoeschTestFn test)
{
    return TheDienste().SetFn<CAnrechnungsGrundTestHaken>(test);
}

int AnrechnungsGrundLoeschbar(const CElement& grund)
{
    const auto haken = TheDienste().GetFn<CAnrechnungsGrundTestHaken>();
    return haken != nullptr ? haken(grund) : 1;
}
