#pragma once
// CRaumBewertung: the other room rule set of the evaluation (test text
// letter 40 'B'). Row by row, every room of the row's chain of alternatives
// is tried at every slot; per slot the cheapest room wins, its cost goes to
// the slot's score (the pair rows for pair lessons) and the room is reserved
// for the rest of the evaluation.

#include <cstdint>
#include <vector>

class CRaum;
class CUnt;
struct CUntRaumZeile;

class CRaumBewertung {
public:
    // The best room of each variant at one slot.
    struct CRaumSatz {
        static constexpr std::uint8_t kFrei = 0x01;     // a free room was found
        static constexpr std::uint8_t kBelegt = 0x02;   // the best room is occupied (swap needed)
        static constexpr std::uint8_t kPaar3 = 0x04;
        static constexpr std::uint8_t kPaar1 = 0x08;
        static constexpr std::uint8_t kPaar2 = 0x10;

        CRaum* m_pBest = nullptr;
        CRaum* m_apPaar[3] = {nullptr, nullptr, nullptr};  // pair-1, pair-2, pair-3 rooms
        int m_nBest = 0;
        int m_anPaar[3] = {0, 0, 0};
        std::uint8_t m_nFlags = 0;
    };

    void Rate(CUnt& unt);
    void RateRow(CUntRaumZeile& zeile, CRaum* raum);
    void RateRoom(CRaum& raum);
    void TakeSingle(CRaum& raum, int stunde);
    void TakePair(CRaum& raum, int stunde);
    void Combine();

    bool m_bBeschaeftigt = false;

private:
    CUnt* m_pUnt = nullptr;
    const CUntRaumZeile* m_pZeile = nullptr;
    std::vector<CRaumSatz> m_aSaetze;  // index = slot
    int m_nGrenze = 0;       // overall cap
    int m_nK = 0;            // row cap
    int m_nAlternative = 0;  // cost of the room being tried
    int m_nKapazitaet = 0;   // its capacity cost
    int m_nEinheit = 0;      // its time-request unit
    bool m_bKapazitaet = false;
};

// The room evaluation of the other rule set of the current optimiser context (optimiser/optkontext.h).
CRaumBewertung& TheRaumBewertung();
