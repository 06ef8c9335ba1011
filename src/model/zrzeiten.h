#pragma once
// CZrZeiten: what a slot of the week (CZrStunde) and a period definition
// (CZrStundenDef) of the time grid share: the label, the flag bits, the
// clock times as hours and minutes, as minutes of the day and as "8.05"
// texts, the length, and the breaks to the neighbouring periods.

#include <cstdint>
#include <string>

#include "base/zeitrasterbasis.h"

struct CZrZeiten {
    // Flag bits (slots use all of them; period definitions the first five
    // and the morning bit).
    static constexpr std::uint8_t kErsteHalbtag = CZeitrasterBasis::kErsteHalbtag;  // first period of a half-day
    static constexpr std::uint8_t kLetzteHalbtag = 0x02;                              // last period of a half-day
    static constexpr std::uint8_t kNachmittag = CZeitrasterBasis::kNachmittag;      // afternoon period
    static constexpr std::uint8_t kErsteTag = CZeitrasterBasis::kErsteTag;          // first period of the day
    static constexpr std::uint8_t kLetzteTag = 0x10;                                  // last period of the day
    static constexpr std::uint8_t kVormittag = CZeitrasterBasis::kVormittag;        // morning period
    static constexpr std::uint8_t kZuNaechster = 0x40;    // a double period may continue into the next
    static constexpr std::uint8_t kZuVoriger = 0x80;      // may be joined to the previous period

    // Sets start and end (minutes of 60 or more carry into the hours) and
    // from them the minutes of the day, the texts and the length: end minus
    // start, plus 720 when that is negative. The breaks stay.
    void NormalizeZeit(int vonStunde, int vonMinute, int bisStunde, int bisMinute);

    std::uint16_t m_nVonStunde = 0;
    std::uint16_t m_nVonMinute = 0;
    std::uint16_t m_nBisStunde = 0;
    std::uint16_t m_nBisMinute = 0;
    int m_nMinuten = 0;                 // length
    int m_nVon = 0;                     // start, minutes of the day
    int m_nBis = 0;                     // end, minutes of the day
    std::string m_strVon{};             // "%d.%.2d" of the start
    std::string m_strBis{};             // and of the end
    std::string m_strLabel{};           // "%d" of the label number
    std::uint8_t m_nLabelNr = 0;        // first period number + period - 1
    std::uint8_t m_nFlags = 0;          // bits above
    std::int16_t m_nPauseVor = 0;       // minutes since the previous period's end
    std::int16_t m_nPauseNach = 0;      // minutes until the next period's start
};

// "%d.%.2d" of a clock time (8.05 for 8:05).
std::string ZrZeitText(int stunde, int minute);
