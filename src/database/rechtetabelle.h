#pragma once
// The access-right items: every action of the program that a rights check
// or an exclusive-use check names, with the bit of its item group and its
// text. The items 220 to 255 are the item groups themselves (bit: number -
// 220; 233 has no row, its bit 13 belongs to item 34). The table is fixed
// and ends with a row whose number and group word are 0.

#include <cstdint>
#include <span>
#include <string_view>

struct SRechtItem {
    std::uint64_t m_nNummer = 0;  // low half the item, high half the sub-item (0 in every row)
    std::uint64_t m_nGruppe = 0;  // exactly one bit: the item's group
    std::string_view m_strText;   // as stored, the leading "$" included
};

// The rows in table order, the closing row included.
std::span<const SRechtItem> RechtTabelle();
// The row of the item and sub-item; null when the table has none.
const SRechtItem* FindRechtItem(std::uint32_t item, std::uint32_t unter);
