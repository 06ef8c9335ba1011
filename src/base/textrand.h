#pragma once
// White space at the ends of a text: blanks, tabs and line ends.

#include <bit>
#include <cstdint>
#include <cstring>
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

// The length of the text without the blanks at its end, found eight at a
// time: record lines are blank-filled buffers.
inline std::size_t LaengeOhneBlanksAmEnde(std::string_view text)
{
    constexpr std::uint64_t kAchtBlanks = 0x2020202020202020ULL;
    constexpr std::size_t kBlock = 4 * sizeof(std::uint64_t);
    std::size_t laenge = text.size();
    if (laenge == 0 || text[laenge - 1] != ' ') return laenge;
    // Long runs (a line padded to its record width) 32 at a time.
    while (laenge >= kBlock) {
        std::uint64_t acht[4];
        std::memcpy(acht, text.data() + laenge - kBlock, kBlock);
        if (((acht[0] ^ kAchtBlanks) | (acht[1] ^ kAchtBlanks) | (acht[2] ^ kAchtBlanks) | (acht[3] ^ kAchtBlanks)) != 0) break;
        laenge -= kBlock;
    }
    while (laenge >= sizeof(std::uint64_t)) {
        std::uint64_t acht = 0;
        std::memcpy(&acht, text.data() + laenge - sizeof acht, sizeof acht);
        if (acht != kAchtBlanks) {
            // The last byte in memory is the highest of the word: the blanks
            // at its end are the zero bytes at the top of the difference.
            if constexpr (std::endian::native == std::endian::little) {
                return laenge - static_cast<std::size_t>(std::countl_zero(acht ^ kAchtBlanks)) / 8;
            }
            break;
        }
        laenge -= sizeof acht;
    }
    while (laenge > 0 && text[laenge - 1] == ' ') --laenge;
    return laenge;
}
