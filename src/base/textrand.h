#pragma once
// White space at the ends of a text: blanks, tabs and line ends.

#include <cstdint>
#include <cstring>
#include <string_view>

inline constexpr std::string_view kLeerraum = " \t\r\n";

// The text without leading and trailing white space (a view into it).
constexpr std::string_view Getrimmt(std::string_view text)
{
    const std::size_t anfang = text.find_first_not_of(kLeerraum);
    if (anfang == std::string_view::npos) return {};
    return text.substr(anfang, text.find_last_not_of(kLeerraum) - anfang + 1);
}

// The text without trailing white space.
constexpr std::string_view OhneLeerraumAmEnde(std::string_view text)
{
    const std::size_t ende = text.find_last_not_of(kLeerraum);
    return ende == std::string_view::npos ? std::string_view() : text.substr(0, ende + 1);
}

// The length of the text without the blanks at its end, found eight at a
// time: record lines are blank-filled buffers.
inline std::size_t LaengeOhneBlanksAmEnde(std::string_view text)
{
    constexpr std::uint64_t kAchtBlanks = 0x2020202020202020ULL;
    std::size_t laenge = text.size();
    while (laenge >= sizeof(std::uint64_t)) {
        std::uint64_t acht = 0;
        std::memcpy(&acht, text.data() + laenge - sizeof acht, sizeof acht);
        if (acht != kAchtBlanks) break;
        laenge -= sizeof acht;
    }
    while (laenge > 0 && text[laenge - 1] == ' ') --laenge;
    return laenge;
}
