#pragma once
// Letters of flag codes and names: national upper case, flag letters in a
// text, one-character texts and the wildcard comparison of names.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/flagbits.h"

// Blank, digits and A-Z unchanged; a-z and the small letters of the Latin-1
// pairs À/à .. Ý/ý (without Ð and Þ) become capitals; all others unchanged.
char32_t UpperCharNational(char32_t c);
std::string MakeUpperNational(std::string_view text);
// The order of names without case: the code points after national upper
// case (below 0, 0, above 0). The same in every locale.
int CompareNational(std::string_view a, std::string_view b);

// True when a non-blank character of the text is a or b (a blank b matches
// nothing).
bool HasFlagLetter(std::string_view text, char a, char b = ' ');
// Appends the letter when the flag is set.
void AppendFlagLetter(std::string& text, char buchstabe, bool flag);

// One flag letter and the bit (or bits) it stands for in a flag word.
struct FlagBuchstabe {
    char buchstabe;
    std::uint32_t bit;
};
// Appends the letter of every set bit, in table order.
template <class T>
void AppendFlagLetters(std::string& text, T flags, std::span<const FlagBuchstabe> tabelle)
{
    for (const FlagBuchstabe& flag : tabelle) AppendFlagLetter(text, flag.buchstabe, (flags & flag.bit) != 0);
}
// Sets every bit of the table whose letter is in the text and clears the
// others; bits outside the table stay.
template <class T>
void ReadFlagLetterBits(std::string_view text, T& flags, std::span<const FlagBuchstabe> tabelle)
{
    for (const FlagBuchstabe& flag : tabelle) SetzeBits(flags, flag.bit, HasFlagLetter(text, flag.buchstabe));
}

// CharText flag: the blank gives an empty text too.
inline constexpr int kOhneLeerzeichen = 0x01;

// The one-character text of c; empty for characters below 32 (below 33 with
// flag 1) and for values that are no character.
std::string CharText(char32_t c, int flag = 0);

// Compares two names character by character over the longer length: '*' in
// either at a position ends with a match, '?' in either matches any
// character, a position beyond the end of one of them is a mismatch.
bool MatchWildcard(std::string_view a, std::string_view b);
