// A student's course choices when periods are introduced, inserted,
// deleted or exchanged.

#include "model/student.h"

void CStudent::WahlenVerdoppeln() {}
void CStudent::WahlenPeriodeNeuLoeschen(int, int, int) {}
void CStudent::WahlenPeriodenTauschen(int, int) {}
