#pragma once
// The course data refresh: brings the students' choices, the course
// lessons' student lists and the classes' course marks back in step after
// edits, reading and importing, groups the students with the same course
// lessons, and reports what it finds to the automatic messages.

// Resolves the choices' entries and subject patterns, checks every
// student's choices, groups the students, checks the course lessons and
// links their students; the course data are current afterwards.
void RefreshKursDaten();
// RefreshKursDaten when the course data are not current.
void KursDatenSicherstellen();

class CUnt;

namespace kursdaten {

// The steps of the refresh, in their order.
void ResolveWahlEintraege();
void CheckStudentWahlen();
// `folge` orders every course lesson's student list (SortKursStudenten
// flags; the standard order by default).
void CheckKursUnterrichte(int folge = 1);
// Choices whose course is missing or of another period take the current
// period's lesson of their number (with two periods or more).
void RelinkWahlenPeriode();
// Every student of the course lesson's list has a choice assigned to it.
void LinkKursStudenten(CUnt& unt);

}  // namespace kursdaten

// Registers the refresh with the lower layers (the main window's request),
// the check of unchosen course lessons with the optimisation and the course
// lookup of the choices (IKursDienste).
void KursDatenAnmelden();
