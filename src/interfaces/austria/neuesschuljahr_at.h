#pragma once
// What the Austrian interface resets when an Austrian school starts a new
// school year.

// Every class alias whose set holds more than one class and whose name is
// "U" followed by digits only (at least one) replaces the short names in
// the timetable (flag bit 1, CAlias::kStundenplan). The number of aliases
// marked.
int KlassenKennzeichnenAT();
// Every teacher's leaving date is cleared and the teacher marked changed.
// The number of teachers.
int LehrerDatumLoeschenAT();
