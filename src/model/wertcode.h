#pragma once
// The value code of a lesson or of one of its coupling lines: nine
// characters, blank-filled, without terminator.

#include <array>
#include <string_view>

using WertCode = std::array<char, 9>;

inline constexpr WertCode kWertCodeLeer{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

// The code's nine characters as stored, blanks included (the display form
// is WertCodeText of base/wertcodes.h).
inline std::string_view WertCodeZeichen(const WertCode& code) { return {code.data(), code.size()}; }
