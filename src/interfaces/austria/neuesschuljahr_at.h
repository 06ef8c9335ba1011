#pragma once
// What the Austrian interface resets when an Austrian school starts a new
// school year.

// The teaching groups of the old year go: every class alias whose set holds
// more than one element and whose name is "U" followed by digits only is
// marked deleted (AlteUnterrichtsgruppenLoeschen, atberichte.h). The
// number of aliases marked.
int KlassenKennzeichnenAT();
// Every teacher's leaving date is cleared and the teacher marked changed.
// The number of teachers.
int LehrerDatumLoeschenAT();
