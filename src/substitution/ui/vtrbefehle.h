#pragma once
// The handlers of substitution planning: beginning and ending it (also by
// the main window's toolbar switch), the absences, substitutions, events
// and overview windows, the teachers' reductions and the substitution
// statistics.

class CBefehlsWeg;

// Registers them; without main window the switch and the statistics do
// nothing.
void VertretungsBefehleRegistrieren(CBefehlsWeg& weg);
