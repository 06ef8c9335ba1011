#pragma once
// The number lists of the period lines of the data file: a run of 1-based
// numbers, each followed by "-" ("1-3-" names the first and the third
// period or copy). In memory a list holds the 0-based indexes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The indexes the text names: digits build a number, "-" ends it and adds
// the index number - 1; a blank, any other character, the end of the text
// or the number 0 ends the list. At most `hoechstens` indexes are taken.
std::vector<std::uint16_t> ReadNummernListe(std::string_view text, std::size_t hoechstens);

// The text of the indexes: each as its number from 1 followed by "-".
std::string NummernListeText(const std::vector<std::uint16_t>& indexe);
