#pragma once
// Gaps of a timetable: the free periods of an element between two of its
// lessons of a day. The plan check reports the teachers' gaps; strategy B
// of the optimiser keeps a plan only where they do not grow.

class CStpEl;
class CZeitraster;

// The gaps of one element's timetable (a teacher's, a class's) in the time
// grid.
[[nodiscard]] int Hohlstunden(const CStpEl& element, const CZeitraster& raster);
// Summed over every teacher but placeholders, who have no timetable of a
// person.
[[nodiscard]] int LehrerHohlstunden();
