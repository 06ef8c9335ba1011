#pragma once
// The lesson-free days of a range of days as one line of text, for
// printouts that explain a week's figures.

#include <string>

// The days of the school week from `erster` to `letzter` (day numbers) that
// the calendar of the current school makes lesson-free as a whole (public
// holidays, holidays and days marked free), each as its weekday's two
// letters and "%d.%d." of day and month, separated by ", " ("Do 3.10.,
// Fr 4.10."). Days outside the school year count as none; empty when there
// are none or the range is empty.
[[nodiscard]] std::string UnterrichtsfreiText(int erster, int letzter);
