#pragma once
// Brace-field texts: several small values in one text, each ended by '{'
// (a lesson's statistics text, a curriculum line's statistics, interface
// records). The text before the first '{' is the head; value n (from 1)
// stands after the n-th '{'.

#include <string>
#include <string_view>

inline constexpr char kKlammer = '{';

// Value n (from 1; 0 and below read as 1); empty when the text has fewer
// values or the n-th '{' ends the text. A '{' in the first character is
// never counted.
std::string_view GetKlammerFeld(std::string_view text, int n);
// The number at the start of value n; 0 when it is empty.
int GetKlammerFeldInt(std::string_view text, int n);
// Appends the value followed by '{' (',' and '{' in it become ';').
void AddKlammerFeld(std::string& text, std::string_view wert);
void AddKlammerFeldInt(std::string& text, int zahl);
// Replaces value n; a text with fewer values is first given them (an empty
// text the head "%6s  " of the school's country and state code).
void SetKlammerFeld(std::string& text, int n, std::string_view wert);
