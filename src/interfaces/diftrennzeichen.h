#pragma once
// The field separator and quote character of the DIF/ASCII text files, kept
// in the program profile (section "DIF", keys "Delimiter" and
// "StrDelimiter"). "Delimiter" holds the character, or "\t" (either case)
// for a tab and "\\" for a backslash; another value beginning with a
// backslash and an empty value mean ','. An empty "StrDelimiter" means '"'.

#include <string_view>

struct SDifTrennzeichen {
    char trenner = ',';
    char begrenzer = '"';
};

// The stored pair with the defaults and rules above.
[[nodiscard]] SDifTrennzeichen ReadDifTrennzeichen();
void WriteDifTrennzeichen(char trenner, char begrenzer);

// The values as they stand in the profile, read by the rules above.
[[nodiscard]] SDifTrennzeichen DifTrennzeichenAusText(std::string_view trenner, std::string_view begrenzer);
