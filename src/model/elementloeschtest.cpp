#include "model/elementloeschtest.h"

namespace {

AnrechnungsGrundLoeschTestFn g_pAnrechnungsGrundTest = nullptr;

}  // namespace

AnrechnungsGrundLoeschTestFn SetAnrechnungsGrundLoeschTest(AnrechnungsGrundLoeschTestFn test)
{
    const AnrechnungsGrundLoeschTestFn vorher = g_pAnrechnungsGrundTest;
    g_pAnrechnungsGrundTest = test;
    return vorher;
}

int AnrechnungsGrundLoeschbar(const CElement& grund)
{
    return g_pAnrechnungsGrundTest != nullptr ? g_pAnrechnungsGrundTest(grund) : 1;
}
