#pragma once
// The entry at a position counted from 1 (as coupling lines name a lesson's
// teachers, subjects, classes and room rows); 0 and positions beyond the
// array name nothing.

#include <cstddef>
#include <vector>

// The pointer at the position; null for none.
template <class T>
T* AnPosition(const std::vector<T*>& array, int position)
{
    if (position < 1 || static_cast<std::size_t>(position) > array.size()) return nullptr;
    return array[static_cast<std::size_t>(position - 1)];
}

// The address of the value at the position; null for none.
template <class T>
T* EintragAn(std::vector<T>& array, int position)
{
    if (position < 1 || static_cast<std::size_t>(position) > array.size()) return nullptr;
    return &array[static_cast<std::size_t>(position - 1)];
}

template <class T>
const T* EintragAn(const std::vector<T>& array, int position)
{
    if (position < 1 || static_cast<std::size_t>(position) > array.size()) return nullptr;
    return &array[static_cast<std::size_t>(position - 1)];
}
