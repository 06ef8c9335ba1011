#pragma once
// Value codes of lessons and coupling lines and the helpers of value
// arithmetic. A value code is stored in nine characters: blank (factor
// 1.0), a number in thousandths with an optional '-', a fraction "a/b", the
// same behind '=' (the value is fixed), or an L-code ("L3H"). Values and
// factors are integers in 1/100000 units (100000 is 1.0).

#include <string>
#include <string_view>

// ParseWertCode flag: digits are thousandths (the stored form); without it
// whole numbers.
inline constexpr int kWertCodeTausendstel = 1;

// The value of a code's first `laenge` characters. A leading '=' sets the
// fixed-value flag; 'L' or 'l' gives LWertCodeFaktor of the rest.
int ParseWertCode(std::string_view code, int laenge, int flag);
// The code fixes the value: its first character is not blank, NUL, '+',
// 'L', 'l', 'T' or 't' and no character is '*', 'X' or 'x'.
[[nodiscard]] bool IsFixedWertCode(std::string_view code, int laenge);
// The factor of the L-code after the letter (up to three characters,
// trailing blanks removed, either case); 100000 for an unknown code.
[[nodiscard]] int LWertCodeFaktor(std::string_view text);
// The stored form of a typed code ("1,5" -> "1500", "=2" -> "=2000"); a
// fraction stays as typed, a blank text empty.
[[nodiscard]] std::string WertCodeFromText(std::string_view text);
// The display form of a stored code: thousandths as a number with three
// decimals and the marks in front kept; fractions as stored; empty for a
// blank code.
[[nodiscard]] std::string WertCodeText(std::string_view code);
// The integer part of x rounded to a multiple of 10 ((n + 5) / 10 * 10).
[[nodiscard]] int RoundToTens(double x);

// The fixed-value flag of the current school's value computation: set while
// a value is computed from a code that fixes it, read by the value totals.
[[nodiscard]] bool IsWertFix();
void SetWertFix(bool fix);
