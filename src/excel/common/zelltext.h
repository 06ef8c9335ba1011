#pragma once
// Texts as a workbook keeps them in its cells: XML cannot hold every
// character, so a workbook writes those as "_xHHHH_" (and a literal
// "_xHHHH_" as "_x005F_xHHHH_").

#include <string>
#include <string_view>

// The stored form of a UTF-8 text. A byte that is no valid UTF-8 becomes
// U+FFFD; control characters other than tab and line feed are escaped.
std::string ZellTextKodieren(std::string_view text);
// The text of a stored form: the escapes decoded.
std::string ZellTextDekodieren(std::string_view gespeichert);
// The UTF-8 form of a character of code page 1252.
std::string Cp1252Zeichen(unsigned char zeichen);
