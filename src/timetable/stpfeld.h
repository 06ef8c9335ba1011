#pragma once
// CStpFeld: one field of a timetable cell or of the title above a single
// timetable - what it shows (its kind letter), where it stands in the cell
// (offsets from the cell's top left, y upwards), how wide it is, which
// line it takes, its font as a percentage of the format's base font, how
// many characters it shows and how it is aligned.
//
// Gap: the cell fields' texts, options and records come with the cell
// display; the owner's full declaration replaces this one.

#include <cstdint>
#include <string>

#include "base/schrift.h"

class CStpLayout;

class CStpFeld {
public:
    // Alignment words of m_nZeichenFlags.
    static constexpr int kLinks = 0;
    static constexpr int kZentriert = 128;
    static constexpr int kRechts = 256;
    // Option bits: title fields take the long name with bit 0.
    static constexpr std::uint8_t kLangname = 0x01;
    static constexpr std::uint8_t kVersteckt = 0x04;

    CStpFeld() = default;
    explicit CStpFeld(char art) : m_cArt(art) {}

    // The text of a title field for the layout's current element.
    [[nodiscard]] std::string GetUeberschriftText(const CStpLayout& layout) const;

    CSchrift m_Schrift;
    int m_nX = 0;
    int m_nY = 0;
    std::string m_strText;  // the fixed text of kind 'x'
    std::uint8_t m_nOptionen = 0;
    char m_cArt = ' ';
    std::uint16_t m_nZeichenFlags = kLinks;  // alignment: 0 left, 128 centred, 256 right
    std::uint16_t m_nMaxZeichen = 0;
    std::uint8_t m_nIndex = 1;               // the line, or the n-th element of its kind in the cell
    std::int16_t m_nProzent = 100;           // font size in percent of the format's base font
    int m_nBreite = 0;
};
