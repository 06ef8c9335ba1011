#include "base/textmenge.h"

#include <algorithm>

#include "base/detail/menge.h"

void StringArrayAppend(const StringArray& source, StringArray& target)
{
    target.insert(target.end(), source.begin(), source.end());
}

void StringArrayCopy(const StringArray& source, StringArray& target) { target = source; }

int StringArrayAddUnique(StringArray& array, const std::string& text)
{
    return menge::AddUnique(array, text) ? 1 : 0;
}

bool StringArraysEqual(const StringArray& a, const StringArray& b) { return a == b; }

// std::string compares its characters as unsigned char.
void SortStringArray(StringArray& array) { std::sort(array.begin(), array.end()); }
