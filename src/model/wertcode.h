#pragma once
// The value code of a lesson or of one of its coupling lines: nine
// characters, blank-filled, without terminator.

#include <array>
#include <string_view>

using WertCode = std::array<char, 9>;

inline constexpr WertCode kWertCodeLeer{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

// The code as text (all nine characters, blanks included).
inline std::string_view WertCodeText(const WertCode& code) { return {code.data(), code.size()}; }
