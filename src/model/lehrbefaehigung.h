#pragma once
// Teacher functions of the master data: the teaching qualifications taken
// from the lessons, and the teacher choice of the salary reports by month.

#include <string_view>

class CLe;

// Adds to the teacher's qualifications (to every teacher's without one)
// each subject taught in a coupling line of the lessons, and with `gruppen`
// each such subject's group (its short name when it has none), unless an
// entry of that name exists. Within one database action; marks the
// document modified.
void EnterQualificationsFromLessons(CLe* le, bool faecher, bool gruppen);

// Options of the teacher choice by month.
inline constexpr int kLeMonatAndereSchulen = 0x02;  // only teachers of other schools
inline constexpr int kLeMonatOhneSchultest = 0x20;  // no home-school test

// Whether the teacher choice by month offers the teacher: a personnel
// number, a home school that is not all "0", employed in the month (1-12
// of the current school year; 0 = any), not ignored in the timetable, not
// of status "UP", and of this school or, with option 0x02, of another one
// (unless option 0x20).
bool LehrerImMonatAngeboten(const CLe& le, int monat, int optionen, std::string_view schulNr);
