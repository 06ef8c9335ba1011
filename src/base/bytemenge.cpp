#include "base/bytemenge.h"

#include <algorithm>
#include <numeric>

#include "base/detail/menge.h"

bool ByteArrayContains(const ByteArray& array, std::uint8_t c) { return menge::Contains(array, c); }

int ByteArrayIndexOf(const ByteArray& array, std::uint8_t c) { return menge::IndexOf(array, c); }

void ByteArrayAddUnique(ByteArray& array, std::uint8_t c) { menge::AddUnique(array, c); }

bool ByteArrayRemove(ByteArray& array, std::uint8_t c) { return menge::RemoveAll(array, c); }

void ByteArrayAddMissing(const ByteArray& source, ByteArray& target) { menge::AddMissing(source, target); }

int ByteArrayRemoveAll(ByteArray& array, const ByteArray& other)
{
    std::erase_if(array, [&other](std::uint8_t c) { return menge::Contains(other, c); });
    return static_cast<int>(array.size());
}

bool ByteArraysEqual(const ByteArray& a, const ByteArray& b, int flags)
{
    if (a.size() != b.size()) return false;
    if (flags & kByteGleicheReihenfolge) return a == b;
    return std::all_of(a.begin(), a.end(), [&b](std::uint8_t c) { return menge::Contains(b, c); });
}

void CopyByteArray(const ByteArray& source, ByteArray& target) { target = source; }

int SumByteArray(const ByteArray& array) { return std::accumulate(array.begin(), array.end(), 0); }

void CharListFromText(ByteArray& array, std::string_view text)
{
    array.clear();
    for (const char c : text) {
        if (c != ',') array.push_back(static_cast<std::uint8_t>(c));
    }
}

std::string CharListToText(const ByteArray& array)
{
    std::string text;
    for (const std::uint8_t c : array) {
        if (!text.empty()) text += ',';
        text += static_cast<char>(c);
    }
    return text;
}

int ByteArrayFromNumberList(ByteArray& array, std::string_view text)
{
    array.clear();
    if (text.empty()) return 1;
    unsigned zahl = 0;
    for (const char c : text) {
        if (c == ',') {
            array.push_back(static_cast<std::uint8_t>(zahl));
            zahl = 0;
        } else if (c >= '0' && c <= '9') {
            zahl = zahl * 10U + static_cast<unsigned>(c - '0');
        }
    }
    if (zahl != 0) array.push_back(static_cast<std::uint8_t>(zahl));
    return 0;
}

std::string ByteArrayToNumberList(const ByteArray& array, int flag)
{
    std::string text;
    if (flag) return text;
    for (const std::uint8_t c : array) {
        if (!text.empty()) text += ',';
        text += std::to_string(c);
    }
    return text;
}

bool ByteArrayAddNew(ByteArray& array, std::uint8_t c) { return menge::AddUnique(array, c); }

bool ByteArrayAddAllNew(ByteArray& array, const ByteArray& other)
{
    const std::size_t vorher = array.size();
    ByteArrayAddMissing(other, array);
    return array.size() != vorher;
}

bool ByteArraySubtract(ByteArray& array, const ByteArray& other)
{
    bool entfernt = false;
    for (const std::uint8_t c : other) {
        const auto it = std::find(array.begin(), array.end(), c);
        if (it == array.end()) continue;
        array.erase(it);
        entfernt = true;
    }
    return entfernt;
}

std::uint8_t ByteArrayMax(const ByteArray& array)
{
    return array.empty() ? std::uint8_t{0} : *std::max_element(array.begin(), array.end());
}

int ByteArraySameSet(const ByteArray& a, const ByteArray& b) { return ByteArraysEqual(a, b, 0) ? 0 : -1; }
