#pragma once
// CZrTagDef: one day of the time grid: its names, its morning and afternoon
// ranges of periods, the slots it spans, its weekday bits, the break marks
// the planner set, and its own period times and minute range.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One break mark: the letter and the period it stands before.
struct CZrPause {
    char cZeichen = 0;  // '*', '+', 'V' or another letter; 0 ends the list
    std::uint8_t nPeriode = 0;

    friend bool operator==(const CZrPause&, const CZrPause&) = default;
};

struct CZrTagDef {
    static constexpr int kPausen = 50;

    std::string m_strName{};              // "Montag"
    std::string m_strKurz{};              // "Mo"
    std::vector<std::string> m_aZeiten{};  // own period times "hhmmhhmm", one per period of the day
    std::uint16_t m_nErsteStunde = 0;     // slot of the day's first period
    std::uint16_t m_nLetzteStunde = 0;    // slot of the day's last period
    std::uint16_t m_nLast = 0;            // day load and its step (occupancy code)
    std::uint16_t m_nLastSchritt = 0;
    std::uint16_t m_nKlassenTage = 0;     // classes whose marked day holds lessons (planning)
    std::int16_t m_nTagWert = 0;          // cost of a block starting on the day (planning)
    std::uint8_t m_nTag = 0;
    std::uint8_t m_nStunden = 0;          // periods built for the day
    std::uint8_t m_nErste = 0;            // first and last period of the whole day
    std::uint8_t m_nLetzte = 0;
    std::uint8_t m_nVmAnzahl = 0;         // morning: periods built, range
    std::uint8_t m_nVmErste = 0;
    std::uint8_t m_nVmLetzte = 0;
    std::uint8_t m_nNmAnzahl = 0;         // afternoon: the same; first 0 = no afternoon
    std::uint8_t m_nNmErste = 0;
    std::uint8_t m_nNmLetzte = 0;
    std::uint8_t m_nEingErste = 0;        // two period numbers kept for the grid editor
    std::uint8_t m_nEingLetzte = 0;
    std::uint8_t m_nTagBit = 0;           // 0x80 for days 0 and 1, halved per day
    std::uint8_t m_nNachbarBits = 0;      // bits of the day before and the day after
    std::uint8_t m_nNachbar2Bits = 0;     // bits of the days two before and two after
    std::array<CZrPause, kPausen> m_aPausen{};
    // The minute timetable's minutes of the day: start, end, lunch start and
    // lunch end (a lunch start of 0: no lunch break).
    static constexpr std::size_t kTagBeginn = 0;
    static constexpr std::size_t kTagEnde = 1;
    static constexpr std::size_t kMittagBeginn = 2;
    static constexpr std::size_t kMittagEnde = 3;
    std::array<std::int16_t, 4> m_aBereich{};
};
