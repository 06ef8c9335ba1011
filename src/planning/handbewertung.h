#pragma once
// CHandBewertung: the optimiser set up for an evaluation by hand from the
// planning window (a swap-chain mark, the swap proposals) for as long as the
// object lives: manual run, swap planning state, the evaluation state's
// mode, no bad-hours mode, no class swaps, the evaluated hour. Everything
// goes back to what it was when the object goes.

#include <cstdint>

#include "optimiser/bewertung.h"

class CHandBewertung {
public:
    CHandBewertung(char modus, int stunde);
    ~CHandBewertung();
    CHandBewertung(const CHandBewertung&) = delete;
    CHandBewertung& operator=(const CHandBewertung&) = delete;

private:
    CBewertungsZustand m_Zustand;
    bool m_bManuell;
    std::uint32_t m_nOptionen;
    std::uint8_t m_nSchlecht;
    int m_nStunde;
};
