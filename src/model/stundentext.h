#pragma once
// The weekly periods of a lesson as the inputs type them: a whole number,
// or a number with a half period ("4,5" or "4.5").

#include <cstdint>
#include <string_view>

// The count before the first "." or "," (the whole text without one). A
// "5" right after the separator marks a half period: the count is raised by
// one (the half period is the last of them) and the result is true.
bool ParseStundenText(std::string_view text, std::uint16_t& anzahl);
// ParseStundenText into the low byte of `anzahl`.
bool ParseStundenByte(std::string_view text, std::uint8_t& anzahl);
