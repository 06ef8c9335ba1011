#pragma once
// Arrays of 16-bit numbers (slot numbers, lesson numbers) and of 32-bit
// values used as sets.

#include <cstdint>
#include <vector>

using WordArray = std::vector<std::uint16_t>;
using IntArray = std::vector<std::int32_t>;
using DWordArray = std::vector<std::uint32_t>;

bool WordArrayContains(const WordArray& array, std::uint16_t v);

// WordArrayAddIfNew flags.
inline constexpr int kWortNullErlaubt = 0x01;  // 0 may be added
inline constexpr int kWortSortiert = 0x02;     // sort ascending after adding

// Appends v unless it is contained or it is 0 without flag 1; with flag 2 the
// array is then sorted ascending. Returns 1 when v was added, else 0.
int WordArrayAddIfNew(WordArray& array, std::uint16_t v, int flags);

// True when an element of a equals an element of b. The first common value
// found (in the order of a, then b) is stored in `gemeinsam` when given, 0
// when there is none.
bool IntArraysShare(const IntArray& a, const IntArray& b, std::int32_t* gemeinsam = nullptr);

// Ascending order of the values taken as unsigned 32-bit numbers.
void SortIntArray(IntArray& array);

// Index of v, -1 when absent.
int WordArrayIndexOf(const WordArray& array, std::uint16_t v);
// Index of v, appending it first when absent.
int WordArrayAddUnique(WordArray& array, std::uint16_t v);
// Removes the first place of v; true when one was removed.
bool WordArrayRemove(WordArray& array, std::uint16_t v);
// Ascending, equal values keeping their order.
void WordArraySort(WordArray& array);
// Removes neighbours equal to their predecessor (after sorting).
void WordArrayUnique(WordArray& array);
void WordArrayCopy(const WordArray& source, WordArray& target);
// True when both have the same count and every value of a is in b.
bool WordArraySameSet(const WordArray& a, const WordArray& b);
// 0 when both have the same count and every value of a is in b (values
// standing twice count once), else -1.
int DWordArraySameSet(const DWordArray& a, const DWordArray& b);
