#pragma once

// The period planning's commands of the main frame: befehl::kJahresPeriodenPlanung opens the
// year-period planning, befehl::kSchwerpunktBildung the focus-period planning (both through
// their descriptors' checks), befehl::kMehrperiodenOptimierung runs the optimisation for several
// periods. Registers what the descriptors ask of the shell.

class CBefehlsWeg;

void PerFinBefehleAnmelden(CBefehlsWeg& weg);
// What the year-period planning's descriptors ask of their frames.
void PerFinRahmenAnmelden();
