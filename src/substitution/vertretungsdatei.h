#pragma once
// Registers the substitution planning's records of the data file (the
// absences and the calendar days) with the data file's reader and writer.

void VertretungsDateiAnmelden();
