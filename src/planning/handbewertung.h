#pragma once
// CHandBewertung: a planning window's optimiser context selected and set up
// for an evaluation by hand (a swap-chain mark, the swap proposals) for as
// long as the object lives: manual run, swap planning state, the evaluation
// state's mode, no bad-hours mode, no class swaps, the evaluated hour. The
// window's context gets back what it had when the object goes, and the
// context selected before becomes current again.

#include <cstdint>

#include "optimiser/bewertung.h"
#include "optimiser/optkontext.h"

class CHandBewertung {
public:
    CHandBewertung(COptKontext& kontext, char modus, int stunde);
    ~CHandBewertung();
    CHandBewertung(const CHandBewertung&) = delete;
    CHandBewertung& operator=(const CHandBewertung&) = delete;

private:
    COptKontextAuswahl m_Auswahl;
    CBewertungsZustand m_Zustand;
    bool m_bManuell;
    std::uint32_t m_nOptionen;
    std::uint8_t m_nSchlecht;
    int m_nStunde;
};
