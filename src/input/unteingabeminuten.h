#pragma once
// The fixed lessons of the input grid in the minute timetable: the first and
// last period typed for the lesson's day become one minute placement from
// the start of the first period to the end of the last, and the grid shows
// the periods such a placement covers.

#include <string>

class CUnt;

// Takes the lesson's minute placements out and, when 0 < von <= bis, places
// it on the weekday from the start of period `von` to the end of period
// `bis`. False when nothing could be placed.
bool UntMinutenPlatzieren(CUnt& unt, int wochentag, int von, int bis);

// The labels of the first and last period that the lesson's minute
// placement on the weekday covers; both empty when it has none there.
void UntMinutenVonBis(const CUnt& unt, int wochentag, std::string& von, std::string& bis);
