#pragma once
// A teacher's day at a glance for the substitution proposals: one character
// per period of the day, and the teacher's weekly stand-by periods.

#include <string>

class CLe;
class CStpEl;

// LehrerTagesZeichen option: stand-by lessons show '*', lessons placed in
// half periods only '&' (without it every occupied period shows 'x').
inline constexpr int kTagesZeichenArten = 0x01;

// The characters of weekday `wochentag` (day of the time grid from 1), one
// per period of the day in order: 'x' occupied, '*' and '&' as above, '0' a
// free period between two lessons of the same half-day, '1'..'8' a free
// period's distance to the nearest lesson of its half-day (at most 8), '9' a
// free period of a half-day without any lesson. Returns the number of
// characters (0 for a day the grid does not have).
int LehrerTagesZeichen(const CLe& lehrer, int wochentag, std::string& zeichen, int option);

// The weekly periods of the element's lessons of the current period whose
// subject is a stand-by subject.
[[nodiscard]] int GetBereitschaftsStunden(CStpEl& element);
