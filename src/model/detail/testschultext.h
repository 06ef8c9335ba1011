#pragma once
// Pieces of the texts of default names and test-school entries.

#include <string>
#include <string_view>

#include "base/textrand.h"
#include "base/utf8.h"

// The first `anzahl` characters of the text (all of it when shorter).
inline std::string ErsteZeichen(std::string_view text, int anzahl)
{
    std::size_t pos = 0;
    for (int i = 0; i < anzahl && pos < text.size(); ++i) NextUtf8Zeichen(text, pos);
    return std::string(text.substr(0, pos));
}

// Part n (from 1) of the text cut at '*'; empty beyond the parts.
inline std::string SternTeil(std::string_view text, int n)
{
    for (int i = 1; i < n; ++i) {
        const std::size_t stern = text.find('*');
        if (stern == std::string_view::npos) return {};
        text.remove_prefix(stern + 1);
    }
    return std::string(text.substr(0, text.find('*')));
}

// The text without white space at either end.
inline std::string GetrimmtText(std::string_view text) { return std::string(Getrimmt(text)); }
