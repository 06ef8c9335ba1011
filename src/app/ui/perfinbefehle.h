#pragma once
// The period planning's commands of the main frame: 30111 opens the
// year-period planning, 30280 the focus-period planning (both through
// their descriptors' checks), 30266 runs the optimisation for several
// periods. Registers what the descriptors ask of the shell.

class CBefehlsWeg;

void PerFinBefehleAnmelden(CBefehlsWeg& weg);
// What the year-period planning's descriptors ask of their frames.
void PerFinRahmenAnmelden();
