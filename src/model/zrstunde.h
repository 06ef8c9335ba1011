#pragma once
// CZrStunde: one slot of the week in the time grid, that is one period of
// one day: its day and period, its label and names, its times and breaks,
// its neighbours within the half-day, and the kind and mark bits that the
// timetables and the optimiser test.

#include <cstdint>
#include <string>
#include <vector>

#include "model/zrzeiten.h"

class CZeitraster;

struct CZrStunde : CZrZeiten {
    // Mark bits.
    static constexpr std::uint8_t kPauseVor = 0x01;     // break before (first of the day, gap, "+")
    static constexpr std::uint8_t kPauseNach = 0x02;    // break after
    static constexpr std::uint8_t kMarkeV = 0x20;       // counts as morning ("V")
    static constexpr std::uint8_t kMarkeFremd = 0x40;   // scratch mark of the planning views
    static constexpr std::uint8_t kSternFolgt = 0x80;   // a "*" break follows: no double period across

    // FindRandStunde modes.
    static constexpr int kRandTagErste = 1;
    static constexpr int kRandTagLetzte = 2;
    static constexpr int kRandHalbtagErste = 4;
    static constexpr int kRandHalbtagLetzte = 8;

    // "%d.%.2d" of the middle of the period.
    [[nodiscard]] std::string GetMitteText() const;

    // Among the slots of `raster`, the first that lies on `tag` and is the
    // first (mode 1) or last (mode 2) of its day, or that lies in this
    // slot's half-day and is the first (mode 4) or last (mode 8) of it.
    [[nodiscard]] const CZrStunde* FindRandStunde(const CZeitraster& raster, int tag, int modus) const;

    int m_nStunde = 0;              // slot number, from 1
    std::string m_strTag{};         // short weekday name
    std::string m_strName{};        // day name, "-", label (Mo-3)
    std::uint8_t m_nMarken = 0;     // mark bits above
    int m_nTagBeginn = 0;           // slot of the day's first period
    int m_nHalbtagBeginn = 0;       // slot of the half-day's first period
    std::uint16_t m_nLast = 0;      // slot load and two further values of the occupancy code
    std::uint16_t m_nWert2 = 0;
    std::uint16_t m_nWert3 = 0;
    std::uint8_t m_nTag = 0;        // day, from 1
    std::uint8_t m_nHalbtag = 0;    // 2 * day - 1 in the morning, 2 * day in the afternoon
    std::uint8_t m_nPeriode = 0;    // period of the day, from 1
    std::uint16_t m_nVorher = 0;    // slot number - 1; 0 at the first period of a half-day
    std::uint16_t m_nNachher = 0;   // slot number + 1; 0 at the last period of a half-day
    std::uint8_t m_nVorPeriode = 0;   // period - 1, 0 at the first period of a half-day
    std::uint8_t m_nNachPeriode = 0;  // period + 1, 0 at the last period of a half-day
    std::uint8_t m_nTagBit = 0;       // copies of the day's bits
    std::uint8_t m_nNachbarBits = 0;
    std::uint8_t m_nNachbar2Bits = 0;
    std::uint8_t m_nRandAbstand = 0;  // distance to the nearer edge of the half-day
    std::uint16_t m_nNummer = 0;      // the slot number again; a reduced copy of the grid keeps the school slot here
    std::int16_t m_nRang = 0;         // ranking value of the slot for team lessons (planning)
    std::uint8_t m_nNutzung = 0;      // usage weight of the slot while placing (planning)
    std::uint8_t m_nSpalte = 0;       // column marks of the swap stages: 0x08 the column holds a lesson
    // The slot takes part in substitution planning. Gap: no rule names a
    // data-file record for the flag, so it lives while the program runs.
    bool m_bVertretung = true;
    // Two lists of byte values kept with the slot, entry i of both forming
    // pair i; the database's common data carries them. Gap: no rule says
    // what else fills or reads them.
    std::vector<std::uint8_t> m_aPaar1{};
    std::vector<std::uint8_t> m_aPaar2{};
};
