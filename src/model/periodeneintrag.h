#pragma once
// How a period is named in the period boxes: "long name (from-to)" with the
// days as "d.m.", either the stored dates or, with the setting
// "PeriodTrueDate", the first and last days the school-year calendar gives
// to the period.

#include <string>

class CDatum;
class CPeriode;

// A day of a period entry, "d.m.", or "**.**." for no day.
[[nodiscard]] std::string PeriodenTagText(const CDatum& datum);
// The first (or the last) day between the period's from and to dates that
// the school-year calendar gives to the period; the from date when none.
[[nodiscard]] CDatum EchterPeriodenTag(const CPeriode& periode, bool letzter);
// "long name (from-to)"; with `echteTage` the true days.
[[nodiscard]] std::string PeriodenEintragText(const CPeriode& periode, bool echteTage);
// The program setting "Settings"/"PeriodTrueDate" (off without a program).
[[nodiscard]] bool PeriodenEchteTage();
