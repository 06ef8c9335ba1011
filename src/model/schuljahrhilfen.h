#pragma once
// Month and week questions of views, reports and interfaces, all answered
// relative to the current school year, and the repair of a from/to pair of
// dates.

#include <string>

class CDatum;

// The day number of the first day of month 1-12, the year taken from the
// school year.
int MonthStartDay(int monat);
// The last day of the month: the day before the first of the following
// month; the school-year end when that first day is not after the
// school-year start.
int MonthEndDay(int monat);

// MonatsWochen and WochenImJahr flags.
inline constexpr int kSchulwochen = 0x02;        // school weeks instead of calendar weeks
inline constexpr int kImSchuljahr = 0x04;        // the month cut to the school year
inline constexpr int kLetzteVolleWoche = 0x08;   // a month ending inside a week ends a week earlier

// The weeks of the first and the last day of the month; a two-digit year
// below 50 is 20xx, below 100 19xx.
void MonatsWochen(int monat, int jahr, int& ersteWoche, int& letzteWoche, int flags);
// The calendar week (flag 2: school week) of 31 December of the year.
int WochenImJahr(int jahr, int flags);
// The day as d.m., " / " and the name of the slot of the time grid (its
// number when the grid has no such slot).
std::string TagStundeText(int tag, int stunde);
// Makes a from/to pair valid. The from date is limited to the school year
// and stored (CDatum::Clamp mode 9; flag 4: mode 13, with the message);
// flag 8 drops the school-year limit, flag 0x10 the storing, flag 0x20 adds
// the limit to the school weeks. Flag 1: to := from; flag 2: the pair
// becomes the week of from (weekday 1 to the first day of the next week).
// A to date before the from date exchanges the two and limits the new from
// date; otherwise the to date is limited.
void VonBisAnpassen(CDatum& von, CDatum& bis, int flags);
// Today as a yyyymmdd number (local time).
int HeuteYmd();
