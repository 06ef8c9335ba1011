#include "base/oemzeichensatz.h"

#include <array>
#include <string_view>

#include "base/land.h"
#include "base/landcodepage.h"

namespace {

struct Paar {
    unsigned char dos;
    unsigned char win;
};

// Code page 850 <-> Windows-1252.
constexpr Paar kWestlich[] = {
    {0x91, 0xE6}, {0x92, 0xC6}, {0x8F, 0xC5}, {0x86, 0xE5}, {0x83, 0xE2}, {0xB5, 0xC1},  // æ Æ Å å â Á
    {0xA0, 0xE1}, {0xB7, 0xC0}, {0x85, 0xE0}, {0x8E, 0xC4}, {0x84, 0xE4}, {0xC7, 0xC3},  // á À à Ä ä Ã
    {0xC6, 0xE3}, {0xA6, 0xAA}, {0x80, 0xC7}, {0x87, 0xE7}, {0x90, 0xC9}, {0x82, 0xE9},  // ã ª Ç ç É é
    {0xD4, 0xC8}, {0x8A, 0xE8}, {0x88, 0xEA}, {0x89, 0xEB}, {0xD6, 0xCD}, {0xA1, 0xED},  // È è ê ë Í í
    {0x8D, 0xEC}, {0x8C, 0xEE}, {0x8B, 0xEF}, {0xA4, 0xF1}, {0xA5, 0xD1}, {0xE0, 0xD3},  // ì î ï ñ Ñ Ó
    {0xA2, 0xF3}, {0xE3, 0xD2}, {0x95, 0xF2}, {0x99, 0xD6}, {0x94, 0xF6}, {0xE2, 0xD4},  // ó Ò ò Ö ö Ô
    {0x93, 0xF4}, {0x9D, 0xD8}, {0x9B, 0xF8}, {0xE5, 0xD5}, {0xE4, 0xF5}, {0xE1, 0xDF},  // ô Ø ø Õ õ ß
    {0xE9, 0xDA}, {0xA3, 0xFA}, {0xEB, 0xD9}, {0x97, 0xF9}, {0x9A, 0xDC}, {0x81, 0xFC},  // Ú ú Ù ù Ü ü
    {0x96, 0xFB}, {0xED, 0xDD}, {0xEC, 0xFD}, {0x98, 0xFF}, {0xF8, 0xB0}, {0xA7, 0xBA},  // û Ý ý ÿ ° º
    {0xA8, 0xBF}, {0xAD, 0xA1},                                                          // ¿ ¡
    {0x1C, 0x92},                                                                        // right single quote
};

// Code page 852 <-> Windows-1250.
constexpr Paar kMitteleuropa[] = {
    {0xB5, 0xC1}, {0xA4, 0xA5}, {0xA5, 0xB9}, {0xAC, 0xC8}, {0x9F, 0xE8}, {0x8F, 0xC6},  // Á Ą ą Č č Ć
    {0x86, 0xE6}, {0xD2, 0xCF}, {0xD4, 0xEF}, {0xB7, 0xCC}, {0xD8, 0xEC}, {0xA8, 0xCA},  // ć Ď ď Ě ě Ę
    {0xA9, 0xEA}, {0x91, 0xC5}, {0x92, 0xE5}, {0x95, 0xBC}, {0x96, 0xBE}, {0x9D, 0xA3},  // ę Ĺ ĺ Ľ ľ Ł
    {0x88, 0xB3}, {0xD5, 0xD2}, {0xE5, 0xF2}, {0xE3, 0xD1}, {0xE4, 0xF1}, {0xE0, 0xD3},  // ł Ň ň Ń ń Ó
    {0xFC, 0xD8}, {0xFD, 0xF8}, {0xE8, 0xC0}, {0xEA, 0xE0}, {0xE6, 0x8A}, {0xE7, 0x9A},  // Ř ř Ŕ ŕ Š š
    {0x97, 0x8C}, {0x98, 0x9C}, {0x9B, 0x8D}, {0x9C, 0x9D}, {0xDE, 0xD9}, {0x85, 0xF9},  // Ś ś Ť ť Ů ů
    {0xA6, 0x8E}, {0xA7, 0x9E}, {0x8D, 0x8F}, {0xAB, 0x9F}, {0xBD, 0xAF}, {0xBE, 0xBF},  // Ž ž Ź ź Ż ż
};

// Box-drawing characters of the DOS side, shown on the Windows side as lines.
constexpr unsigned char kSenkrecht[] = {179, 180, 185, 186, 195, 204};
constexpr unsigned char kWaagerecht[] = {187, 188, 191, 192, 193, 194, 196, 197,
                                         200, 201, 202, 203, 205, 206, 217, 218};

using Abbildung = std::array<unsigned char, 256>;

struct Richtungen {
    Abbildung zuDos{};
    Abbildung zuWin{};
};

constexpr bool Unveraendert(unsigned c)
{
    return c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Both directions of one table; false when a byte would have two targets or
// a blank, digit or letter A-Z/a-z would change, so no round trip can fail.
template <std::size_t N>
constexpr bool Eintragen(Richtungen& r, std::array<bool, 256>& dosBelegt, std::array<bool, 256>& winBelegt,
                         const Paar (&paare)[N])
{
    for (const Paar& p : paare) {
        if (dosBelegt[p.dos] || winBelegt[p.win] || Unveraendert(p.dos) || Unveraendert(p.win)) return false;
        dosBelegt[p.dos] = winBelegt[p.win] = true;
        r.zuDos[p.win] = p.dos;
        r.zuWin[p.dos] = p.win;
    }
    return true;
}

struct Tabellen {
    Richtungen westlich;
    Richtungen mitteleuropa;  // the central European pairs over the western table
    bool gueltig = true;
};

constexpr Tabellen BaueTabellen()
{
    Tabellen t;
    Richtungen& w = t.westlich;
    for (unsigned i = 0; i < 256; ++i) w.zuDos[i] = w.zuWin[i] = static_cast<unsigned char>(i);
    std::array<bool, 256> dos{};
    std::array<bool, 256> win{};
    t.gueltig = Eintragen(w, dos, win, kWestlich);
    for (const unsigned char c : kSenkrecht) {
        if (dos[c]) t.gueltig = false;
        w.zuWin[c] = '|';
    }
    for (const unsigned char c : kWaagerecht) {
        if (dos[c]) t.gueltig = false;
        w.zuWin[c] = '-';
    }

    t.mitteleuropa = w;
    std::array<bool, 256> dosCe{};
    std::array<bool, 256> winCe{};
    t.gueltig = Eintragen(t.mitteleuropa, dosCe, winCe, kMitteleuropa) && t.gueltig;
    return t;
}

constexpr Tabellen kTabellen = BaueTabellen();
static_assert(kTabellen.gueltig, "a letter table maps one byte twice or changes a blank, digit or letter");

const Richtungen& AktuelleTabelle()
{
    // The central European countries are those whose Windows side is 1250.
    const bool mitteleuropa = LandCodepage() == Codepage::Cp1250;
    return mitteleuropa ? kTabellen.mitteleuropa : kTabellen.westlich;
}

void Umsetzen(std::span<char> buffer, const Abbildung& abbildung)
{
    for (char& c : buffer) c = static_cast<char>(abbildung[static_cast<unsigned char>(c)]);
}

}  // namespace

unsigned char AnsiToOemChar(unsigned char c) { return AktuelleTabelle().zuDos[c]; }

unsigned char OemToAnsiChar(unsigned char c) { return AktuelleTabelle().zuWin[c]; }

void AnsiToOemBuffer(std::span<char> buffer) { Umsetzen(buffer, AktuelleTabelle().zuDos); }

void OemToAnsiBuffer(std::span<char> buffer) { Umsetzen(buffer, AktuelleTabelle().zuWin); }
