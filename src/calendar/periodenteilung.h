#pragma once
// Dividing the school year into periods of equal length: the mother period
// (the whole school year) stays, periods 2 to N follow from the school-year
// start, each (school weeks div N)·7 days long, or (school weeks·7) div N
// days when that is 0; the last one ends on the school-year end. They are
// named "Prd." and "Periode" with their number.

#include <vector>

#include "base/datum.h"

struct CPeriodenTeil {
    CDatum m_Von;
    CDatum m_Bis;
};

// The dates of periods 2 to N (N - 1 entries; none for N below 2).
[[nodiscard]] std::vector<CPeriodenTeil> GleichePeriodenTeile(const CDatum& beginn, const CDatum& ende, int schulwochen,
                                                              int anzahl);
// Appends periods 2 to N, copied from the first period, to the period
// manager's list and takes the list over; nothing without a first period.
void GleichePeriodenAnlegen(int anzahl);
