#pragma once
// Texts of counts in tenths and halves, numbers with groups of thousands,
// zero-padded numbers, and the small pair and character texts of cells.

#include <cstdint>
#include <string>

struct CZellWert;

// "%d" with blank-separated groups of three digits (1234567 is
// "1 234 567"); negative numbers have no groups.
std::string NumberWithGroups(int n);

// n in tenths: "12" for 120, "12.5" for 125 (the whole part grouped when
// there is a tenth); "-0.5" for -5.
std::string TenthsText(int n);
// n in tenths always with one decimal: "0.0", "0.5", "12.5".
std::string TenthsTextFixed(int n);

// Halves counted on top of units, two halves making a unit: (3, 1) is "3.5",
// (3, 2) is "4", (3, 3) is "4.5".
std::string HalvesText(int einheiten, int haelften);

// "%s,%s" of two period counts; a count whose half flag is set is shown as
// count - 1 followed by ".5" (a count of 0 counting as 1).
void HalvesPairText(CZellWert& zelle, int a, bool aHalb, bool leer, int b, bool bHalb);

// NumberWithGroups of n / 10^k, ',', and the k digits of n mod 10^k.
std::string FixedDecimalText(int n, int k);

// "%d" of n with '0' in front up to the width; a longer text is cut to its
// first `breite` characters.
std::string ZeroPadText(int n, int breite);

// "%d,%d" of two bytes.
void CellPairText(CZellWert& zelle, std::uint8_t a, std::uint8_t b, bool leer);
// The text of one character (empty for the character 0).
void CellCharText(CZellWert& zelle, char32_t c, bool leer);
