#include "base/int64text.h"

std::int64_t StrToInt64(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                               text[i] == '\v' || text[i] == '\f')) {
        ++i;
    }
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }
    // Unsigned arithmetic wraps without undefined behaviour.
    std::uint64_t wert = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        wert = wert * 10U + static_cast<std::uint64_t>(text[i] - '0');
    }
    if (negativ) wert = 0U - wert;
    return static_cast<std::int64_t>(wert);
}

std::string Int64ToStr(std::int64_t zahl) { return std::to_string(zahl); }
