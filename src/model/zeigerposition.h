#pragma once
// Positions in the pointer arrays of a lesson, counted from 1 with 0 for
// none, and the removal of one array's pointers from another.

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "base/zeigermenge.h"
#include "model/element.h"

// The position of the pointer in the array; 0 when it is null or absent.
template <class T>
int PtrArrayPos(const std::type_identity_t<T>* p, const std::vector<T*>& array)
{
    if (p == nullptr) return 0;
    const auto it = std::find(array.begin(), array.end(), p);
    return it == array.end() ? 0 : static_cast<int>(it - array.begin()) + 1;
}

// The position of the element, or of an entry of the same short name; null
// entries are passed over, and the first entry of another kind letter ends
// the search with 0. 0 for no element.
template <class T>
int PositionInArray(const CElement* element, const std::vector<T*>& array)
{
    if (element == nullptr) return 0;
    for (std::size_t i = 0; i < array.size(); ++i) {
        const CElement* eintrag = array[i];
        if (eintrag == nullptr) continue;
        if (eintrag->m_cArt != element->m_cArt) return 0;
        if (eintrag == element || eintrag->m_strName == element->m_strName) return static_cast<int>(i) + 1;
    }
    return 0;
}

// For each pointer of `andere` the first equal pointer of the array is
// removed; returns the number removed.
template <class T>
int PtrArrayRemoveEach(std::vector<T*>& array, const std::vector<T*>& andere)
{
    const std::size_t vorher = array.size();
    for (T* p : andere) {
        const auto it = std::find(array.begin(), array.end(), p);
        if (it != array.end()) array.erase(it);
    }
    return static_cast<int>(vorher - array.size());
}
