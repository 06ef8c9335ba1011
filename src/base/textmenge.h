#pragma once
// Arrays of texts: appending, copying, adding without duplicates, comparing
// and sorting.

#include <string>
#include <vector>

using StringArray = std::vector<std::string>;

// Appends all texts of source to target.
void StringArrayAppend(const StringArray& source, StringArray& target);
// Target becomes a copy of source.
void StringArrayCopy(const StringArray& source, StringArray& target);
// Appends a non-empty text that is not already contained (exact comparison);
// returns 1 when it did, else 0.
int StringArrayAddUnique(StringArray& array, const std::string& text);
// Same count and the same texts in the same order.
bool StringArraysEqual(const StringArray& a, const StringArray& b);
// Ascending by byte-wise comparison (bytes as unsigned values).
void SortStringArray(StringArray& array);
