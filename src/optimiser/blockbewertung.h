#pragma once
// CBlockBewertung: turns the slot scores of a lesson into the scores of
// blocks of its block length starting at each slot, and adds what matters
// only while the lesson is placed: the edges of a block, the spread of team
// lessons over the slots the ranking puts last, the demand of other lessons
// for the slot and the similarity to the stored plan.

#include <cstdint>

class CUnt;
class CStpEl;

class CBlockBewertung {
public:
    // Block-start scores with every adjustment, for every slot; the sum goes
    // to the evaluation.
    void Rate(CUnt& unt, int blockLaenge);
    // Only the block-edge rule, for blocks longer than 1.
    void ApplyBlockEdges(CUnt& unt, int blockLaenge);
    // The surplus-teacher rule alone.
    void AddTeamSpread(CUnt& unt);
    // The ranking thresholds of the five and the ten best slots.
    void FindRankLimits();
    // The similarity bonus for the lesson's stored slots.
    static void AddSimilarity(CUnt& unt);
    // The demand points of one element's slot-demand byte (rooms: at most
    // half their capacity, given as `grenze`; -1 for none).
    [[nodiscard]] static int DemandPunkte(std::uint8_t bedarf, int grenze);
    // The demand points of the lesson's classes, teachers (not those left
    // alone) and planned rooms at the slot, from their slot-load bytes.
    [[nodiscard]] static int Bedarf(const CUnt& unt, int stunde);

    int m_nT5 = 0;
    int m_nT10 = 0;

private:
    [[nodiscard]] int BlockRand(int p, int n, bool strikt) const;
};

// The block evaluation of the current optimiser context (optimiser/optkontext.h).
CBlockBewertung& TheBlockBewertung();
