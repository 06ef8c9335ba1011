#include "base/zahlenmenge.h"

#include <algorithm>

#include "base/detail/menge.h"

namespace {

std::int32_t g_nLetzterGemeinsamerWert = 0;

}  // namespace

bool WordArrayContains(const WordArray& array, std::uint16_t v) { return menge::Contains(array, v); }

int WordArrayAddIfNew(WordArray& array, std::uint16_t v, int flags)
{
    if (v == 0 && !(flags & kWortNullErlaubt)) return 0;
    if (menge::Contains(array, v)) return 0;
    array.push_back(v);
    if (flags & kWortSortiert) std::sort(array.begin(), array.end());
    return 1;
}

bool IntArraysShare(const IntArray& a, const IntArray& b)
{
    g_nLetzterGemeinsamerWert = 0;
    for (const std::int32_t v : a) {
        if (menge::Contains(b, v)) {
            g_nLetzterGemeinsamerWert = v;
            return true;
        }
    }
    return false;
}

std::int32_t IntArraysLastCommon() { return g_nLetzterGemeinsamerWert; }

void SortIntArray(IntArray& array)
{
    std::sort(array.begin(), array.end(), [](std::int32_t x, std::int32_t y) {
        return static_cast<std::uint32_t>(x) < static_cast<std::uint32_t>(y);
    });
}
