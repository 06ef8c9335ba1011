#pragma once
// Small helpers of the interfaces: whether a file (or a file matching a
// wildcard pattern) exists, the name an element goes by in the interfaces,
// and the text of a value kept in 1/100000.

#include <string>
#include <string_view>

class CElement;

// True when the file exists; a pattern with '*' or '?' in its file name is
// matched against the files of its folder.
[[nodiscard]] bool FileExists(std::string_view muster);
// The element's interface description (entry kind 0x20000), else its short
// name; empty for no element.
[[nodiscard]] std::string GetImExName(const CElement* element);
// The value divided by 100000 with five decimals: 150000 gives "1.50000".
[[nodiscard]] std::string ImExFixed5(int wert);
