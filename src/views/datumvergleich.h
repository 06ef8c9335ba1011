#pragma once
// The order of date columns in masks: a cell text "d.m" or "d.m.yyyy" is
// completed to a full date (a missing year from the school year) and two
// texts compare by their day numbers.

#include <string>
#include <string_view>

// The completed date of a cell text as "yyyymmdd"; empty for any other form.
// Day and month take one or two digits; without a year, months before the
// school year's start month fall into the following year.
std::string ParseDatumText(std::string_view text);
// Negative, 0 or positive as the date of a lies before, on or after that of
// b; a text that is no date counts as no date (before every date).
int VergleicheDatumText(std::string_view a, std::string_view b);
