#pragma once
// The calendar's current day as the lists, masks and printouts read it: the
// day the substitution planning, the absence and event lists start on and
// new absences and events take as their span.

#include "base/datum.h"

// The current day of the school's calendar; the first day of the school
// year while the calendar has none.
CDatum GetKalenderTag();
// Puts the day in as the current day without a day change (no log line, no
// period switch); an empty date: back to the school-year start.
void SetKalenderTag(const CDatum& tag);
