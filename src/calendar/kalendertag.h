#pragma once
// The calendar's current day: the day the substitution planning, the
// absence and event lists start on and new absences and events take as
// their span. The calendar changes it as the planner moves through the
// school year.
//
// Gap: the school-year calendar keeps its current day itself once it is
// built (with its log line and the views' frame flag); until then the day
// lives here and starts on the first day of the school year.

#include "base/datum.h"

// The current day; the first day of the school year while none was set.
CDatum GetKalenderTag();
// Makes the day current (an empty date: back to the school-year start).
void SetKalenderTag(const CDatum& tag);
