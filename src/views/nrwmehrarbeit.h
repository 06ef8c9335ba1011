#pragma once
// The overtime of a teacher in one month as the NRW overtime accounting
// reads it: the counted substitutions less the counted cancellations of
// the month's substitution account.

class CLe;

// Month 1-12 of the current school year. Hours are the substitutions less
// the cancellations, never negative. A teacher whose status text begins
// with 'v' gets no hours below four substitutions, and the marker 'v' when
// four or more substitutions leave one to three hours; every other case
// leaves the marker blank. Without a teacher both outputs stay unchanged.
void NrwMonatsMehrarbeit(const CLe* lehrer, int monat, int& stunden, char& merkmal);
