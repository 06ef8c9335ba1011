#pragma once
// The plan variants of one series computed side by side: each variant on
// its own copy of the school, in its own optimiser context and thread, from
// the series' start plan. A variant gives the plan it gives after the
// variants before it, so the run takes them over one after the other as if
// it had computed them itself.

#include <vector>

#include "optimiser/optergebnisse.h"

class COptimierung;
class IOptBericht;

struct CVarianteFertig {
    COptErgebnis m_Zeile;
    CPlanAbbild m_Plan;  // with the school's rooms
    long long m_nPlatzierungen = 0;
};

// Plans 1 .. `anzahl` of the series `opt` runs on the current school, with
// `faeden` threads (the calling one among them). Empty when the report makes
// no copy of the school or a copy does not match it.
std::vector<CVarianteFertig> VariantenNebeneinander(const COptimierung& opt, IOptBericht& bericht, int anzahl,
                                                    int faeden);
