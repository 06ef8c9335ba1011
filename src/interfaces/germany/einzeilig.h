#pragma once
// A text written into a field of a partner's file: a line break inside it
// would start a record of its own, so CR and LF become blanks.

#include <algorithm>
#include <string>

inline std::string EinzeiligerText(std::string text)
{
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}
