#pragma once
// Percent-escaping of text for URLs, as the web requests of the program use it.

#include <string>
#include <string_view>

// The characters that are always escaped, in this order: double quote,
// < > % \ ^ [ ] ` + $ , @ : ; / ! # ? = &.
inline constexpr std::string_view UrlEscapeChars = "\"<>%\\^[]`+$,@:;/!#?=&";

// The text with every byte outside 33..122 and every character of
// UrlEscapeChars written as "%" and two lower-case hexadecimal digits.
std::string UrlEscape(std::string_view text);
