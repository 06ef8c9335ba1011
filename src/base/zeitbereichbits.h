#pragma once
// The school-day bit set of a validity range: one bit per school day of the
// school year, 12 words of 32 bits (384 school days). Each calendar day
// record of the school year names the word and the bit of its school day.
// The operations work on the words in use (the school year's school-day
// words), except ClearTageBits, which clears all of them.

#include <array>
#include <cstdint>

inline constexpr int kTageBitWorte = 12;
using CTageBits = std::array<std::uint32_t, kTageBitWorte>;

// The number of words in use: the school year's school-day words, limited
// to 0 .. 12.
int TageBitWorte();

void CopyTageBits(CTageBits& ziel, const CTageBits& quelle);
void ClearTageBits(CTageBits& bits);
void AndTageBits(CTageBits& ziel, const CTageBits& quelle);
[[nodiscard]] bool AnyTageBit(const CTageBits& bits);
[[nodiscard]] int CountTageBits(const CTageBits& bits);

// True when the set holds the school day of day n of the school year.
[[nodiscard]] bool HasTagBit(const CTageBits& bits, int n);

// True when the set holds a school day on weekday `wochentag` (1-7) of any
// week of the school year.
[[nodiscard]] bool HasTagAmWochentag(const CTageBits& bits, int wochentag);
