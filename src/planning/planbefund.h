#pragma once
// CPlanBefund: what a timetable holds of the faults a plan must not have and
// of the main things a good plan keeps low, counted over the current
// school's timetable: collisions of classes, teachers and rooms, periods
// placed in blocked slots, periods not placed, gaps of classes and teachers
// a subject twice on a day of a class and pairs of periods beyond the double
// periods a lesson allows. The planning diagnosis counts what it has a check
// for (its checks over the first full school week); teacher gaps, which it
// only counts against each teacher's limits, are the free periods of a
// teacher between two lessons of the day; a subject's days are counted as a
// planner reads them (a double beside a single, or two singles side by side
// where no double is allowed, is the subject twice).

#include <string>

struct CPlanBefund {
    int nKlassenKollisionen = 0;
    int nLehrerKollisionen = 0;
    int nRaumKollisionen = 0;
    int nGesperrt = 0;        // placements in slots blocked for a class, teacher or room
    int nOffen = 0;           // periods not placed
    int nKlassenHohl = 0;     // gaps of the classes, summed
    int nLehrerHohl = 0;      // gaps of the teachers, summed
    int nFachZweimal = 0;     // a subject twice on a day of a class
    int nGeteilt = 0;         // double periods and blocks split into single periods
    int nUeberMaximum = 0;    // days with a pair of a subject beyond its maximum of double periods

    // Collisions and placements in blocked slots: a plan with any of them
    // is wrong (one with open periods or split blocks is not complete).
    [[nodiscard]] int HarteFehler() const
    {
        return nKlassenKollisionen + nLehrerKollisionen + nRaumKollisionen + nGesperrt;
    }
    friend bool operator==(const CPlanBefund&, const CPlanBefund&) = default;
};

// Counts the current school's timetable. The planning structures are
// prepared anew for it (every placement is kept).
CPlanBefund PlanBefundZaehlen();

// One line per count, "name: value", in the order of the fields; the names
// are lines 1 to 10 of text 90110.
std::string PlanBefundText(const CPlanBefund& befund);
