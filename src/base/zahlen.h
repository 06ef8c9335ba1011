#pragma once
// Small numeric helpers used all over the program: limits, maxima, swaps, an
// integer power and the counting of whole and half units.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <utility>

// True for the ASCII digits 0-9 (independent of the locale).
constexpr bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// v limited to [low, high]; v unchanged when high < low.
constexpr int Clamp(int low, int v, int high)
{
    if (high < low) return v;
    return v < low ? low : (v > high ? high : v);
}

constexpr int Max3(int a, int b, int c) { return std::max({a, b, c}); }
constexpr int Max4(int a, int b, int c, int d) { return std::max({a, b, c, d}); }

inline void SwapInt(std::int32_t& a, std::int32_t& b) { std::swap(a, b); }

template <std::integral T>
    requires(sizeof(T) == 2)
void SwapShort(T& a, T& b)
{
    std::swap(a, b);
}

// a to the power n; for a negative n the integer quotient 1 / a^|n| (0 when
// a^|n| is 0). Products wrap around like 32-bit arithmetic.
int IntPower(int a, int n);

// count += units and halfCount += halves; then every two halves become one
// unit, so a non-negative half count ends as 0 or 1.
void AddHalves(int units, int halves, int& count, int& halfCount);
void AddHalvesShort(int units, int halves, std::uint16_t& count, std::uint8_t& halfCount);
