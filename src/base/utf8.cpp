#include "base/utf8.h"

char32_t NextUtf8Zeichen(std::string_view text, std::size_t& pos)
{
    const auto first = static_cast<unsigned char>(text[pos]);
    std::size_t folge = 0;
    char32_t c = first;
    char32_t minimum = 0;
    if (first >= 0xC2 && first <= 0xDF) {
        folge = 1;
        c = first & 0x1FU;
        minimum = 0x80;
    } else if (first >= 0xE0 && first <= 0xEF) {
        folge = 2;
        c = first & 0x0FU;
        minimum = 0x800;
    } else if (first >= 0xF0 && first <= 0xF4) {
        folge = 3;
        c = first & 0x07U;
        minimum = 0x10000;
    }
    if (folge == 0 || pos + folge >= text.size()) {
        ++pos;
        return first;
    }
    for (std::size_t i = 1; i <= folge; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if ((b & 0xC0U) != 0x80U) {
            ++pos;
            return first;
        }
        c = (c << 6) | (b & 0x3FU);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return first;
    }
    pos += folge + 1;
    return c;
}

void AppendUtf8(std::string& text, char32_t c)
{
    const auto put = [&](char32_t b) { text.push_back(static_cast<char>(b)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c >= 0xD800 && c <= 0xDFFF) {
        return;
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else if (c <= 0x10FFFF) {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

std::size_t Utf8Zeichenzahl(std::string_view text)
{
    std::size_t anzahl = 0;
    for (std::size_t pos = 0; pos < text.size(); ++anzahl) NextUtf8Zeichen(text, pos);
    return anzahl;
}

std::string_view Utf8Anfang(std::string_view text, std::size_t anzahl)
{
    std::size_t pos = 0;
    for (std::size_t i = 0; i < anzahl && pos < text.size(); ++i) NextUtf8Zeichen(text, pos);
    return text.substr(0, pos);
}
