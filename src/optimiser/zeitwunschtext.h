#pragma once
// The text of a time-request code: codes 4 to 6 give "+1" to "+3", codes 1
// to 3 give "-3" to "-1", 0 and codes above 6 the empty text.

#include <cstdint>
#include <string>

[[nodiscard]] std::string ZeitwunschText(std::uint8_t code);
