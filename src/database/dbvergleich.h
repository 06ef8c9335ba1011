#pragma once

#include <cstdint>

// -1, 0 or 1 as a is below, equal to or above b: the order of two key
// columns in the merge of rows and objects.
[[nodiscard]] constexpr int DbOrdnung(std::int64_t a, std::int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }
