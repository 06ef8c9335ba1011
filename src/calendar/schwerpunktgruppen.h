#pragma once
// The take-over of the focus-period calendar: the runs of days of each
// slice, and the days outside every slice, become lesson groups with a
// first and a last day and the gaps as interruptions; the groups are then
// named after the focus period (SP1_N for the focus group, SP1_A, SP1_B ...
// for the slices, SP11_N ... when a name is taken).

#include <string>
#include <vector>

#include "calendar/kalenderbereiche.h"

class CElListe;
class CGru;
class CPerFinSchwerpunkt;

// The group of the ranges (all of one focus index, in day order): first and
// last day, the gaps between them as interruptions, no name.
void SchwerpunktGruppeFuellen(CGru& gru, const std::vector<CKalBereich>& bereiche);

// Forms the focus group and the slice groups from the calendar's focus
// days; false (message 71182.1, nothing changed) when a slice has no day.
bool SchwerpunktGruppenBilden(CPerFinSchwerpunkt& schwerpunkt, const CSchuljKalenderBereiche& kalender,
                              CElListe& gruppen);

// The name of the focus group (position -1) or of slice `position` with the
// suffix number k (none for 0).
[[nodiscard]] std::string SchwerpunktGruppenName(const std::string& basis, int k, int position);

// Names the groups of the focus period with the smallest suffix whose names
// are all free among the groups; the suffix number.
int SchwerpunktGruppenBenennen(CPerFinSchwerpunkt& schwerpunkt, CElListe& gruppen);
