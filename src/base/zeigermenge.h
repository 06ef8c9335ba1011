#pragma once
// Pointer arrays as sets: the model keeps its relations (a lesson's classes,
// an element's lessons) as non-owning arrays of object pointers, compared by
// identity. The operations work on any pointee type.

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

#include "base/detail/menge.h"

template <class T>
using PtrArray = std::vector<T*>;

// The pointer argument never takes part in deducing T, so a pointer to a
// derived class can be looked up in an array of its base class.
template <class T>
using PtrArg = std::type_identity_t<T*>;

template <class T>
bool PtrArrayContains(const PtrArray<T>& array, PtrArg<T> p)
{
    return menge::Contains(array, p);
}

// Index of the first place of p, -1 when absent.
template <class T>
int PtrArrayIndexOf(const PtrArray<T>& array, PtrArg<T> p)
{
    return menge::IndexOf(array, p);
}

// Appends p unless it is null or already contained.
template <class T>
void PtrArrayAddUnique(PtrArray<T>& array, PtrArg<T> p)
{
    menge::AddUnique(array, p);
}

// Removes p wherever it stands (null removes nothing); true when any was removed.
template <class T>
bool PtrArrayRemove(PtrArray<T>& array, PtrArg<T> p)
{
    return menge::RemoveAll(array, p);
}

// The position (from 1) of p, appended when absent; 0 for null.
template <class T>
int PtrArrayPosOrAppend(PtrArray<T>& array, PtrArg<T> p)
{
    if (p == nullptr) return 0;
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (array[i] == p) return static_cast<int>(i) + 1;
    }
    array.push_back(p);
    return static_cast<int>(array.size());
}

// Appends to target every element of source that target lacks, in source order.
template <class T>
void PtrArrayAddMissing(const PtrArray<T>& source, PtrArray<T>& target)
{
    menge::AddMissing(source, target);
}

template <class T>
void PtrArrayMerge(const PtrArray<T>& source, PtrArray<T>& target)
{
    menge::AddMissing(source, target);
}

// Target becomes a copy of source; returns the count.
template <class T>
int PtrArrayCopy(const PtrArray<T>& source, PtrArray<T>& target)
{
    target = source;
    return static_cast<int>(target.size());
}

// PtrArrayCompareSets flag: compare position by position.
inline constexpr int kPtrGleicheReihenfolge = 1;

// 1 when a and b are equal as sets. Otherwise: a shorter than b gives 0, a
// longer gives 2; with flag 1 the first differing position gives 0 when a's
// pointer is the lower address, else 2; without it the first element of a
// missing in b gives 0.
template <class T>
int PtrArrayCompareSets(const PtrArray<T>& a, const PtrArray<T>& b, int flags)
{
    if (a.size() != b.size()) return a.size() < b.size() ? 0 : 2;
    if (flags & kPtrGleicheReihenfolge) {
        const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin());
        if (ia == a.end()) return 1;
        return std::less<T*>{}(*ia, *ib) ? 0 : 2;
    }
    for (T* p : a) {
        if (!menge::Contains(b, p)) return 0;
    }
    return 1;
}

template <class T>
bool PtrArraySameSet(const PtrArray<T>& a, const PtrArray<T>& b, int flags)
{
    return PtrArrayCompareSets(a, b, flags) == 1;
}

// The first element of a that b contains; null when none.
template <class T>
T* PtrArrayFirstCommon(const PtrArray<T>& a, const PtrArray<T>& b)
{
    const auto it = std::find_if(a.begin(), a.end(), [&b](T* p) { return menge::Contains(b, p); });
    return it == a.end() ? nullptr : *it;
}

// Index of p, appending it first when absent.
template <class T>
int PtrArrayIndexAdd(PtrArray<T>& array, PtrArg<T> p)
{
    const int index = menge::IndexOf(array, p);
    if (index >= 0) return index;
    array.push_back(p);
    return static_cast<int>(array.size()) - 1;
}

// Index of p when it is in the array; otherwise appends it and gives -1.
template <class T>
int PtrArrayIndexOrAppend(PtrArray<T>& array, PtrArg<T> p)
{
    const int index = menge::IndexOf(array, p);
    if (index < 0) array.push_back(p);
    return index;
}
