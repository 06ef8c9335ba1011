#pragma once
// The '{' fields of the statistics texts that records carry (a lesson's
// text 3, a curriculum line's statistics): every field ends with '{'.

#include <string>
#include <string_view>

inline constexpr char kKlammer = '{';

// Field n (from 0); empty when the text has fewer fields.
std::string_view GetKlammerFeld(std::string_view text, int n);
// Appends the value as a field ending with '{' (',' and '{' in it become ';').
void AddKlammerFeld(std::string& text, std::string_view wert);
