#pragma once
// CSatzZaehler: the counters of one data-file store that its trailer lines
// carry. The counter block holds ten values (the first is the highest lesson
// number written; record writers count the others), and the lesson writer
// and the lesson-sequence writer each count their records. The data-file
// writer zeroes them when a store begins; one program-wide instance.

#include <array>
#include <cstdint>

struct CSatzZaehler {
    static constexpr std::size_t kBlockGroesse = 10;
    static constexpr std::size_t kHoechsteUntNr = 0;  // the block's first counter

    void Clear() { *this = CSatzZaehler(); }

    std::array<std::uint32_t, kBlockGroesse> m_aBlock{};
    std::uint32_t m_nUntSaetze = 0;    // counted by the lesson writer
    std::uint32_t m_nFolgeSaetze = 0;  // "0F" records
};

CSatzZaehler& TheSatzZaehler();
