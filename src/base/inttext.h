#pragma once
// The plain decimal texts of numbers that records and lists write.

#include <cstdint>
#include <string>

// "%d" of n.
inline std::string IntToText(int n) { return std::to_string(n); }
// "%d" of the low 8 bits of the value.
inline std::string ByteToText(int wert) { return std::to_string(static_cast<std::uint8_t>(wert)); }
