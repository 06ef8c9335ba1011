#pragma once
// The one report of a lesson whose placements changed: in database mode the
// lesson with its elements and its placements are queued, since a change of
// the lesson alone does not write its placements. Nothing outside database
// mode.

#include "model/untdatenbank.h"

inline void DbPlatzierungenMelden(CUnt& unt)
{
    // The sub-table of a lesson's placements.
    constexpr int kUnterPlatzierungen = 202;
    CDb::UpdateDb(unt, CDb::kAktionUnt, 0, CDb::kModusAendern, 0);
    CDb::UpdateDb(unt, CDb::kAktionUnt, kUnterPlatzierungen, CDb::kModusAendern, 0);
}
