#pragma once
// The text attributes of the kinds' own fields: one table that both the
// field values and the stores read, so that a field shows what it stores.

#include <string>

class CElement;

namespace feldtexte {

// The attribute of the field id for the element's kind; null when the field
// is not a plain text of that kind.
std::string* Text(CElement& element, int feldId);

}  // namespace feldtexte

#include <cstdint>

namespace feldtexte {

// The flag byte and bit of a check-box field of the element's kind; null
// byte when the field is none of its kind's flags.
struct CFlagFeld {
    std::uint8_t* byte = nullptr;
    std::uint8_t bit = 0;
};
CFlagFeld Flag(CElement& element, int feldId);
// The one-character attribute of the field; null when none.
char* Zeichen(CElement& element, int feldId);

}  // namespace feldtexte
