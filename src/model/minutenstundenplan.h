#pragma once
// Whether the timetable works in minutes (the minute timetable): the
// document holds minute-timetable data. Slot records, placements and totals
// then count start minutes and lengths instead of periods.

#include "model/zeitrasterschalter.h"

inline bool IsMinutenStundenplan() { return GetZeitrasterSchalter().bMinutenDaten; }
