#pragma once
// The texts of the statistics libraries: the month names and the
// descriptions of what failed, taken from the program's text table when the
// libraries are built.

#include <string>
#include <string_view>
#include <initializer_list>

// The texts' numbers in the text table.
inline constexpr int kExcelTextMonate = 90200;  // lines 1 to 12: January to December
inline constexpr int kExcelTextFehler = 90201;  // what failed, with the file
inline constexpr int kExcelTextGrund = 90202;   // why it failed

// Line `zeile` of text `nummer`; empty when there is none.
std::string_view ExcelText(int nummer, int zeile);

// The text with each "%s" and "%d" replaced in turn by the next of `werte`.
std::string ExcelTextMit(int nummer, int zeile, std::initializer_list<std::string_view> werte);
