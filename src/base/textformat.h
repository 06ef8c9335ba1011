#pragma once
// printf-style formatting into a std::string, checked by the compiler like
// printf itself. The texts of the program follow C format strings ("%d.%.2d"),
// so the formats stay readable next to the rules that name them.

#include <string>

[[gnu::format(printf, 1, 2)]] std::string FormatText(const char* format, ...);
