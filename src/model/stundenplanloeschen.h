#pragma once
// Taking the timetable away while the lessons stay: every placement of
// every lesson is removed, or, with the choices, only those of the ignored
// lessons and not the fixed ones. Afterwards the program learns that the
// timetable changed.

#include <cstddef>

class CUnt;
class CUntListe;

// Which placements the deletion keeps.
struct CStpLoeschWahl {
    bool bFixBleibt = false;      // fixed lessons and fixed placements stay
    bool bNurIgnorierte = false;  // only lessons marked ignored lose their placements
};

// One lesson's placements (in the minute timetable its minute placements)
// as the choices allow; returns how many were removed.
int DeleteStunden(CUnt& unt, const CStpLoeschWahl& wahl);
// DeleteStunden for every lesson of the list in list order; returns the sum.
int DeleteAllStunden(const CUntListe& liste, const CStpLoeschWahl& wahl);
// Removes minute placement `index` (from 0) of the lesson: its minutes are
// taken out of the minute timetable and the placement leaves the lesson's
// list. False when there is no such placement.
bool DeleteMinutStd(CUnt& unt, std::size_t index);

// The placements changed as a whole: the class list and the lesson list are
// marked changed, what depends on them is brought up to date and every view
// gets hint 0x2020.
void MarkStundenplanGeaendert();
