#pragma once
// Substitution planning after the school-year dates changed: the calendar,
// the substitution data and the teachers' stored calendar positions.

// With absences or substitutions held: the manager is reset, the calendar
// rebuilt and the substitution file of the import setting read again; the
// records are kept when that file is not read. Without any only the
// calendar is rebuilt. Then ResetLeVtrPositionen.
void VtrNachSchuljahr();
// Every teacher's first and second stored calendar position that was not
// reset yet and lies below the number of calendar days becomes 0 and is
// marked reset.
void ResetLeVtrPositionen();
// Registers VtrNachSchuljahr with the school-year change.
void VtrSchuljahrAnmelden();
