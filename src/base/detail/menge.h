#pragma once
// The set operations that pointer, byte, 16-bit and text arrays share. The
// "empty" value of the element type (null pointer, 0, empty text) is never
// added or removed by AddUnique and RemoveAll.

#include <algorithm>
#include <vector>

namespace menge {

template <class T>
bool Contains(const std::vector<T>& array, const T& value)
{
    return std::find(array.begin(), array.end(), value) != array.end();
}

template <class T>
int IndexOf(const std::vector<T>& array, const T& value)
{
    const auto it = std::find(array.begin(), array.end(), value);
    return it == array.end() ? -1 : static_cast<int>(it - array.begin());
}

// Appends value unless it is empty or already contained; true when it did.
template <class T>
bool AddUnique(std::vector<T>& array, const T& value)
{
    if (value == T{} || Contains(array, value)) return false;
    array.push_back(value);
    return true;
}

// Removes value wherever it stands (an empty value removes nothing); true
// when any was removed.
template <class T>
bool RemoveAll(std::vector<T>& array, const T& value)
{
    if (value == T{}) return false;
    return std::erase(array, value) > 0;
}

// Appends to target every element of source that target lacks, in source
// order, each at most once.
template <class T>
void AddMissing(const std::vector<T>& source, std::vector<T>& target)
{
    for (const T& value : source) {
        if (!Contains(target, value)) target.push_back(value);
    }
}

}  // namespace menge
