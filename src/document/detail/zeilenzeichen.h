#pragma once
// The character at a column of a data-file line; NUL past its end.

#include <cstddef>
#include <string_view>

inline char ZeichenAn(std::string_view line, std::size_t spalte)
{
    return spalte < line.size() ? line[spalte] : '\0';
}
