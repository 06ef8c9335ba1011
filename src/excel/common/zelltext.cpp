#include "excel/common/zelltext.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace {

void Utf8Anfuegen(std::string& ziel, char32_t zeichen)
{
    if (zeichen < 0x80) {
        ziel += static_cast<char>(zeichen);
    } else if (zeichen < 0x800) {
        ziel += static_cast<char>(0xC0 | (zeichen >> 6));
        ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
    } else if (zeichen < 0x10000) {
        ziel += static_cast<char>(0xE0 | (zeichen >> 12));
        ziel += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
    } else {
        ziel += static_cast<char>(0xF0 | (zeichen >> 18));
        ziel += static_cast<char>(0x80 | ((zeichen >> 12) & 0x3F));
        ziel += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
    }
}

constexpr char32_t kErsatzZeichen = 0xFFFD;

// The character that starts at `text[pos]` and its length in bytes; an
// invalid sequence is one byte long and gives U+FFFD.
std::pair<char32_t, std::size_t> Utf8Zeichen(std::string_view text, std::size_t pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char erstes = byte(pos);
    if (erstes < 0x80) return {erstes, 1};
    std::size_t laenge = 0;
    char32_t zeichen = 0;
    char32_t mindestens = 0;
    if ((erstes & 0xE0) == 0xC0) {
        laenge = 2, zeichen = erstes & 0x1F, mindestens = 0x80;
    } else if ((erstes & 0xF0) == 0xE0) {
        laenge = 3, zeichen = erstes & 0x0F, mindestens = 0x800;
    } else if ((erstes & 0xF8) == 0xF0) {
        laenge = 4, zeichen = erstes & 0x07, mindestens = 0x10000;
    } else {
        return {kErsatzZeichen, 1};
    }
    if (pos + laenge > text.size()) return {kErsatzZeichen, 1};
    for (std::size_t i = 1; i < laenge; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return {kErsatzZeichen, 1};
        zeichen = (zeichen << 6) | (byte(pos + i) & 0x3F);
    }
    if (zeichen < mindestens || zeichen > 0x10FFFF || (zeichen >= 0xD800 && zeichen <= 0xDFFF)) {
        return {kErsatzZeichen, 1};
    }
    return {zeichen, laenge};
}

bool IstHexZiffer(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// True when an escape "_xHHHH_" starts at `text[pos]`.
bool EscapeAb(std::string_view text, std::size_t pos)
{
    if (pos + 7 > text.size() || text[pos] != '_' || text[pos + 1] != 'x' || text[pos + 6] != '_') return false;
    for (std::size_t i = pos + 2; i < pos + 6; ++i) {
        if (!IstHexZiffer(text[i])) return false;
    }
    return true;
}

void EscapeAnfuegen(std::string& ziel, char32_t zeichen)
{
    std::array<char, 8> puffer{};
    std::snprintf(puffer.data(), puffer.size(), "_x%04X_", static_cast<unsigned>(zeichen));
    ziel += puffer.data();
}

}  // namespace

std::string ZellTextKodieren(std::string_view text)
{
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto [zeichen, laenge] = Utf8Zeichen(text, pos);
        if (EscapeAb(text, pos)) {
            EscapeAnfuegen(ergebnis, U'_');
            ++pos;
            continue;
        }
        const bool steuerzeichen = zeichen < 0x20 && zeichen != U'\t' && zeichen != U'\n';
        if (steuerzeichen || zeichen == 0xFFFE || zeichen == 0xFFFF) {
            EscapeAnfuegen(ergebnis, zeichen);
        } else {
            Utf8Anfuegen(ergebnis, zeichen);
        }
        pos += laenge;
    }
    return ergebnis;
}

std::string ZellTextDekodieren(std::string_view gespeichert)
{
    std::string ergebnis;
    ergebnis.reserve(gespeichert.size());
    for (std::size_t pos = 0; pos < gespeichert.size();) {
        if (EscapeAb(gespeichert, pos)) {
            const char32_t zeichen = std::stoul(std::string(gespeichert.substr(pos + 2, 4)), nullptr, 16);
            if (zeichen < 0xD800 || zeichen > 0xDFFF) {
                Utf8Anfuegen(ergebnis, zeichen);
                pos += 7;
                continue;
            }
        }
        ergebnis += gespeichert[pos++];
    }
    return ergebnis;
}

std::string Cp1252Zeichen(unsigned char zeichen)
{
    // The characters 0x80 to 0x9F of code page 1252; 0 where it has none.
    static constexpr std::array<char16_t, 32> kCp1252Oben = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    char32_t unicode = zeichen;
    if (zeichen >= 0x80 && zeichen < 0xA0) {
        unicode = kCp1252Oben[zeichen - 0x80] != 0 ? kCp1252Oben[zeichen - 0x80] : kErsatzZeichen;
    }
    std::string ergebnis;
    Utf8Anfuegen(ergebnis, unicode);
    return ergebnis;
}
