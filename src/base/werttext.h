#pragma once
// Texts of values in 1/100000 units (100000 is 1.0) and the number texts of
// grid and mask cells. Values are written with '.' as decimal separator and
// blank-separated groups of thousands; readers accept '.' and ','. Where an
// operation is said to be limited by the setting, it shows at most the
// decimals of the value setting "Dezimalstellen".

#include <string>
#include <string_view>

struct CZellWert;

// The value of a decimal ("1,5", "-0.25") or fraction ("2/3", "1,5/2")
// text. An empty text is 0; a text that holds the number 0 is 1.0 when it
// begins with a blank (a blank means 1.0), else 0. Results beyond the int
// range are limited to it.
int ParseFixed5(std::string_view text);

// The text of a value with k = 0-3 decimals, rounded half away from zero:
// 123456789 with 2 decimals is "1 234.57", -50000 is "-0.50".
std::string FormatFixed5(int value, int k);
std::string FormatFixed5Text(int value, int k);

// FormatFixed5 with k limited by the setting.
std::string FormatWert(int value, int k);
std::string WertText(int value, int k);

// With the flag FormatWert at the setting's decimals; without it the whole
// units ("%d" of value / 100000).
std::string WertTextOrEmpty(int value, bool mitDezimalen);

// A number typed with the setting's d decimals in 1/100000 units (d outside
// 0-3 counts as 3).
int DezimalWertZu5(int n);

// The cell setters leave the text empty when `leer` is set.
// n with k implied decimals: "%d" of n for k = 0, else n / 10^k printed with
// k decimals (limited by the setting).
void DecimalText(CZellWert& zelle, int n, bool leer, int k);
// n in thousandths with k decimals limited by the setting: "%d" for k = 0
// (of n / 1000 in a decimal-value cell when n >= 1000), else n / 1000 with k
// decimals.
void CellNumberText(CZellWert& zelle, int n, bool leer, int k);
