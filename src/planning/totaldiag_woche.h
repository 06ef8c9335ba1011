#pragma once
// What the total diagnosis takes from the planning diagnosis: the
// diagnosis week, which both diagnoses share, and the texts of the reason
// codes of the diagnosis' not-placed reason table.

#include <string>

class CZeitbereich;

// The diagnosis week.
CZeitbereich& DiagnoseWoche();
// Fits the week into the school year: anything but a week that starts
// inside the school year becomes the school year's first week.
void DiagnoseWocheEinpassen(CZeitbereich& woche);
// The week from the Monday of the day to six days later, recounted.
void DiagnoseWocheSetzen(CZeitbereich& woche, int tag);
// The text of a reason code; empty for a code the table lacks.
std::string DiagnoseGrundText(int code);
