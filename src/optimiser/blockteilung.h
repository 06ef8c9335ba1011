#pragma once
// Whether a lesson's double periods and blocks stand whole in the timetable:
// a lesson that asks for blocks (its block list, lengths of 3 and more) and
// a minimum of double periods needs, for each of them, that many of its
// periods side by side on one day. A plan in which one of them is split
// into single periods is not complete.

#include <vector>

class CUnt;

// The lengths of the blocks and double periods the lesson asks for, longest
// first, as far as its weekly periods hold them; none for half-period
// lessons and members of a sequence, which go as one block of their own.
[[nodiscard]] std::vector<int> GewuenschteBloecke(const CUnt& unt);

// The asked blocks matched to runs of the slots side by side on one day,
// longest first, each in the shortest run that holds it.
struct CBlockZuordnung {
    struct CBlock {
        int nStart = 0;
        int nLaenge = 0;
    };
    std::vector<CBlock> aGanz;  // the blocks that stand whole, at the start of their run's rest
    std::vector<int> aOhne;     // the lengths of those that find no run
};
[[nodiscard]] CBlockZuordnung BloeckeZuordnen(const std::vector<int>& gewuenscht, std::vector<int> slots);

// The lesson's asked blocks matched to its placed periods.
[[nodiscard]] CBlockZuordnung BloeckeZuordnen(const CUnt& unt);

// The lesson's asked blocks that find no run of its placed periods to
// stand in; a block with periods still open counts as open, not as split.
[[nodiscard]] int GeteilteBloecke(const CUnt& unt);
// The same for the lesson's periods at the slots, `offen` of them open.
[[nodiscard]] int GeteilteBloecke(const std::vector<int>& gewuenscht, const std::vector<int>& slots, int offen);

// The periods the blocks that find no run lack of a run of their own:
// each, longest first, takes the longest run left (a block of three standing
// as three single periods lacks 2, as a pair and a single period 1).
[[nodiscard]] int FehlendeBlockStunden(const std::vector<int>& gewuenscht, const std::vector<int>& slots);

// The sum over the plan list's lessons.
[[nodiscard]] int GeteilteBloecke();
