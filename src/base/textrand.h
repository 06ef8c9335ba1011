#pragma once
// White space at the ends of a text: blanks, tabs and line ends.

#include <cstddef>
#include <string_view>

inline constexpr std::string_view kLeerraum = " \t\r\n";

// True for a character of kLeerraum. (Compared directly: the library's
// search for a character of a set costs a call for every character.)
constexpr bool IstLeerraumZeichen(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The text without leading and trailing white space (a view into it).
constexpr std::string_view Getrimmt(std::string_view text)
{
    std::size_t anfang = 0;
    while (anfang < text.size() && IstLeerraumZeichen(text[anfang])) ++anfang;
    if (anfang == text.size()) return {};
    std::size_t ende = text.size();
    while (IstLeerraumZeichen(text[ende - 1])) --ende;
    return text.substr(anfang, ende - anfang);
}

// The text without trailing white space.
constexpr std::string_view OhneLeerraumAmEnde(std::string_view text)
{
    std::size_t ende = text.size();
    while (ende > 0 && IstLeerraumZeichen(text[ende - 1])) --ende;
    return ende == 0 ? std::string_view() : text.substr(0, ende);
}

// The length of the text without the blanks at its end, found sixteen at a
// time: record lines are blank-filled buffers.
std::size_t LaengeOhneBlanksAmEnde(std::string_view text);
