#include "base/zahlenmenge.h"

#include <algorithm>

#include "base/detail/menge.h"

bool WordArrayContains(const WordArray& array, std::uint16_t v) { return menge::Contains(array, v); }

int WordArrayAddIfNew(WordArray& array, std::uint16_t v, int flags)
{
    if (v == 0 && !(flags & kWortNullErlaubt)) return 0;
    if (menge::Contains(array, v)) return 0;
    array.push_back(v);
    if (flags & kWortSortiert) std::sort(array.begin(), array.end());
    return 1;
}

bool IntArraysShare(const IntArray& a, const IntArray& b, std::int32_t* gemeinsam)
{
    if (gemeinsam != nullptr) *gemeinsam = 0;
    for (const std::int32_t v : a) {
        if (menge::Contains(b, v)) {
            if (gemeinsam != nullptr) *gemeinsam = v;
            return true;
        }
    }
    return false;
}

void SortIntArray(IntArray& array)
{
    std::sort(array.begin(), array.end(), [](std::int32_t x, std::int32_t y) {
        return static_cast<std::uint32_t>(x) < static_cast<std::uint32_t>(y);
    });
}

int WordArrayIndexOf(const WordArray& array, std::uint16_t v) { return menge::IndexOf(array, v); }

int WordArrayAddUnique(WordArray& array, std::uint16_t v)
{
    const int index = WordArrayIndexOf(array, v);
    if (index >= 0) return index;
    array.push_back(v);
    return static_cast<int>(array.size()) - 1;
}

bool WordArrayRemove(WordArray& array, std::uint16_t v)
{
    const auto it = std::find(array.begin(), array.end(), v);
    if (it == array.end()) return false;
    array.erase(it);
    return true;
}

void WordArraySort(WordArray& array) { std::stable_sort(array.begin(), array.end()); }

void WordArrayUnique(WordArray& array) { array.erase(std::unique(array.begin(), array.end()), array.end()); }

void WordArrayCopy(const WordArray& source, WordArray& target) { target = source; }

int DWordArraySameSet(const DWordArray& a, const DWordArray& b)
{
    if (a.size() != b.size()) return -1;
    const bool alle = std::all_of(a.begin(), a.end(), [&b](std::uint32_t v) { return menge::Contains(b, v); });
    return alle ? 0 : -1;
}

bool WordArraySameSet(const WordArray& a, const WordArray& b)
{
    if (a.size() != b.size()) return false;
    return std::all_of(a.begin(), a.end(), [&b](std::uint16_t v) { return menge::Contains(b, v); });
}
