#pragma once
// Texts of 64-bit numbers: the keys of the statistics lists and the pairs
// of a statistics text are decimal 64-bit numbers.

#include <cstdint>
#include <string>
#include <string_view>

// 0 for an empty text; otherwise leading white space is skipped, one '+'
// or '-' taken and the decimal digits read up to the first other
// character (a value too large wraps around).
std::int64_t StrToInt64(std::string_view text);
// The number in decimal without separators.
std::string Int64ToStr(std::int64_t zahl);
