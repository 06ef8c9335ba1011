#pragma once
// Dates typed by the user as day and month, and the short date texts of
// cells, ranges and periods.

#include <string>
#include <string_view>

#include "base/datum.h"

struct CZellWert;

// Parts 1-3 of the text (separators ".,-/"), each empty part taken from the
// default text, joined with ".": "5." with the default "1.8.2005" is
// "5.8.2005".
std::string CompleteDateText(std::string_view text, std::string_view standard);

// The yyyymmdd text of a typed day and month, read by CDatum::ParseInput
// with the flags and flag 1 (no messages), starting from day `tag`. A month
// outside 1-12 is replaced by the month of that day. Empty for an empty text.
std::string DatePartsText(std::string_view text, int tag, int flags);

// A date typed into a cell. Flag 1 first sets the date to the school-year
// start, flag 2 to its end (the value an empty text leaves). Returns 1 for an
// empty text; 0 when the typed day is the date's day; otherwise stores the
// day and returns 1 when the date field read was blank, else 0.
int ParseDateCell(std::string_view text, CDatum& datum, int flags);

// "%d.%d. - %d.%d."; for one day the day, "/" and its two-letter weekday
// (with flag 1 its long weekday name).
std::string DateRangeText(const CDatum& von, const CDatum& bis, int flag);
// "%d.%d." of the day, " / ", "%d" of n.
std::string DatePeriodText(const CDatum& tag, int n);

// "%d.%d.%d" in a cell for the date of a person, else "%d.%d."; flag 1
// appends a blank and the two-letter weekday. Empty when `leer` is set.
void CellDateText(CZellWert& zelle, const CDatum& datum, bool leer, int flags);
