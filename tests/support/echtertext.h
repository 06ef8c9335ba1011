#pragma once
// Whether a text shown to the user is a real text: not empty, not blanks
// only, and not a bare number (which is what the text lookup gives for a
// text the table does not have).

#include <algorithm>
#include <string_view>

inline bool IstEchterText(std::string_view text)
{
    const auto leer = [](char c) { return c == ' ' || c == '\t' || c == '&'; };
    if (std::ranges::all_of(text, leer)) return false;
    return !std::ranges::all_of(text, [&](char c) { return leer(c) || (c >= '0' && c <= '9'); });
}
