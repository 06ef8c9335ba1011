#pragma once
// The tag of a record line: its first characters (two in the data file).

#include <cstddef>
#include <string_view>

// True when the tag read from a line is `kennung`. The few characters are
// compared one by one: the lines' dispatch tables ask this for every line
// and every entry, and a library compare of two bytes costs a call each.
constexpr bool IstSatzKennung(std::string_view tag, std::string_view kennung)
{
    if (tag.size() != kennung.size()) return false;
    for (std::size_t i = 0; i < tag.size(); ++i) {
        if (tag[i] != kennung[i]) return false;
    }
    return true;
}
