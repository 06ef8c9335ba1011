#pragma once
// CZeitraster: the time grid that all timetables use. So far it holds what
// the period times and the placement queries read: the number of days, the
// period definitions and one record per slot of the week. The program-wide
// active grid is TheZeitraster().

#include <cstdint>
#include <vector>

#include "base/zeitrasterbasis.h"

// One period of the day: its times and its length.
struct CZrStundenDef {
    std::uint16_t m_nVonStunde = 0;
    std::uint16_t m_nVonMinute = 0;
    std::uint16_t m_nBisStunde = 0;
    std::uint16_t m_nBisMinute = 0;
    std::uint16_t m_nMinuten = 0;  // length
};

// One slot of the week: the day and period it stands for and its own times.
struct CZrStunde {
    std::uint16_t m_nStunde = 0;  // slot number, from 1
    std::uint8_t m_nTag = 0;      // day of the week, from 1
    std::uint8_t m_nPeriode = 0;  // period of the day, from 1
    std::uint16_t m_nVonStunde = 0;
    std::uint16_t m_nVonMinute = 0;
    std::uint16_t m_nBisStunde = 0;
    std::uint16_t m_nBisMinute = 0;
    std::uint16_t m_nMinuten = 0;  // length
    std::uint8_t m_nFlags = 0;     // CZeitrasterBasis slot flags
};

class CZeitraster : public CZeitrasterBasis {
public:
    [[nodiscard]] int GetTage() const override { return m_nTage; }
    [[nodiscard]] int GetStunden() const override { return static_cast<int>(m_aStunden.size()); }
    [[nodiscard]] int GetStundeTag(int stunde) const override;
    [[nodiscard]] std::uint8_t GetStundeFlags(int stunde) const override;
    [[nodiscard]] int FindStunde(int tag, int periode) const override;

    // The record of slot 1 .. P, or null.
    [[nodiscard]] const CZrStunde* GetStunde(int stunde) const;
    // The record of period `periode` of day `tag`, or null.
    [[nodiscard]] const CZrStunde* FindStundeRecord(int tag, int periode) const;
    // Period definition 1 .. n, or null (index 0 holds no period).
    [[nodiscard]] const CZrStundenDef* GetStundenDef(int periode) const;

    int m_nTage = 0;
    std::vector<CZrStundenDef> m_aStundenDefs;  // index = period of the day; 0 unused
    std::vector<CZrStunde> m_aStunden;          // slot s at index s - 1
};

// The active time grid of the program.
CZeitraster& TheZeitraster();
