#pragma once
// CFreiWeg: what the free-slot walk of a class (CBewertung::RateFree) reads
// at each slot and that does not depend on the current slot c: the class's
// slot records, its time request, its day and half-day counts and day codes.
// The column evaluation keeps one per class of its group while it builds a
// matrix, so that the class's free rows read the walk once instead of
// walking the week again for every row.

#include <array>
#include <cstdint>
#include <vector>

#include "optimiser/slotwert.h"

class CKla;
class CUnt;
struct CStpElSlot;
struct CZrStunde;

struct CFreiWeg {
    // One slot of the walk.
    struct CSlot {
        const CZrStunde* m_pZr = nullptr;
        int m_nTag = 0;                // the slot's day
        std::uint32_t m_nZustand = 0;  // the class's slot state word
        int m_nWunsch = 0;             // the class's time request
        int m_nD = 0;                  // hours of the class on the day ...
        int m_nH = 0;                  // ... and in the half-day
        int m_nCodeKomb = 0;           // the combined day and half-day code
        bool m_bUnt = false;           // a lesson stands there ...
        bool m_bNachmittagDoppel = false;  // ... one with afternoon doubles
        // For a slot on another day than c: the slot may not take the hour,
        // or its score is the cell's plus m_aAnteil (by whether a neighbour
        // of c holds a lesson) less the slot's lunch value where m_bMittag.
        bool m_bZu = false;
        bool m_bMittag = false;
        std::array<int, 2> m_aAnteil{};
    };
    // The state the walk ends in after its last slot.
    struct CEnde {
        const CZrStunde* m_pZr = nullptr;
        CStpElSlot* m_pRec = nullptr;
        CStpElSlot* m_pVorRec = nullptr;
        CStpElSlot* m_pNachRec = nullptr;
        CUnt* m_pVorUnt = nullptr;
        CUnt* m_pSUnt = nullptr;
        CUnt* m_pNachUnt = nullptr;
        int m_nWunsch = 0;
        int m_nTag = 0;
        int m_nD = 0;
        int m_nH = 0;
        int m_nCodeHalb = 0;
        int m_nCodeTag = 0;
        int m_nCodeKomb = 0;
        int m_nHalbKosten = 0;
    };

    // The row of the class as the column's first entry, from the base row,
    // for a c on another day (by whether a neighbour of c holds a lesson).
    struct CBasisZeile {
        bool m_bFertig = false;
        std::vector<CSlotWert> m_aZellen;    // index = slot
        std::vector<int> m_aTagSumme;        // index = day: the day's cells summed
        std::vector<int> m_aTagLetzter;      // index = day: the running score of its last rated slot ...
        std::vector<std::uint8_t> m_aTagGerechnet;  // ... where one was rated
        int m_nSumme = 0;
    };

    // Forgets the class: the next walk reads the week again.
    void Vergessen()
    {
        m_pKla = nullptr;
        m_bAnteile = false;
        for (CBasisZeile& zeile : m_aBasis) zeile.m_bFertig = false;
    }

    // The weights and limits the shares were computed with.
    using CGewichte = std::array<int, 13>;

    const CKla* m_pKla = nullptr;  // the class walked; null = nothing kept
    bool m_bAnteile = false;       // the shares are computed ...
    CGewichte m_aGewichte{};       // ... with these weights
    std::vector<CSlot> m_aSlots;   // index = slot
    // The days' slots follow each other: day t is slots m_aTagVon[t] to
    // m_aTagBis[t] (else the base rows are not used).
    bool m_bTageFolgen = false;
    std::vector<int> m_aTagVon;
    std::vector<int> m_aTagBis;
    std::array<CBasisZeile, 2> m_aBasis;
    CEnde m_Ende;
};
