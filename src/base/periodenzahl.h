#pragma once
// The number of timetable periods (terms) of the school year as the base
// services read it. The period manager owns the period list and hands the
// count here whenever it changes; 1 until then.

int GetPeriodenZahl();
void SetPeriodenZahl(int anzahl);
