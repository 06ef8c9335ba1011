#pragma once
// The placements of a lesson as runs: consecutive periods of one day in the
// same room, for the exports that write one record per run.

#include <vector>

class CRaum;
class CUnt;
struct CKoppZeile;

struct CStdLauf {
    int nStunde = 0;   // slot of the run's first period
    int nTag = 0;      // day of the week
    int nPeriode = 0;  // period of the day of the first period
    int nAnzahl = 0;   // periods in the run
    const CRaum* pRaum = nullptr;  // the coupling line's room; null without one
};

// The runs of the lesson's placed entries, in slot order, with the rooms of
// the coupling line (none when it is null or has no room row).
std::vector<CStdLauf> StdLaeufe(const CUnt& unt, const CKoppZeile* zeile);
