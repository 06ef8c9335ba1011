#pragma once
// Date and time texts of the interface files, the exports and the published
// pages: eight-digit dates (yyyymmdd, the interchange form), dotted dates,
// four-digit clock times, build dates, and the timetable period in force on
// a day. The texts in the user's locale formats are in base/lokalzeit.h.

#include <ctime>
#include <string>
#include <string_view>

#include "base/datum.h"

// "%04d%02d%02d" of day n; with `relativ` the day is counted from the
// school-year start.
std::string DateYmdText(int tag, bool relativ);
// The yyyymmdd text of the date; stores its weekday 1-7 when asked.
std::string DateText(const CDatum& datum, int* wochentag = nullptr);

// 00:00:00 of the day as a time value (CDatum::ToCTime).
std::time_t DateToCTime(const CDatum& datum);
// The date of the time value's local calendar day; an empty date when the
// time value cannot be broken down.
CDatum DateFromCTime(std::time_t zeit);

// ConvertDateText modes.
inline constexpr int kYmdZuPunkten = 1;   // yyyymmdd -> dd.mm.yyyy
inline constexpr int kPunkteZuYmd = 2;    // d.m.yyyy -> yyyymmdd
inline constexpr int kYmdZuTmj = 3;       // yyyymmdd -> ddmmyyyy

// The date text in another form (modes above); an empty text, a dotted text
// without two dots and any other mode give an empty text.
std::string ConvertDateText(std::string_view text, int modus);

// yyyymmdd of a build date "Mmm dd yyyy" ("Mar  5 2006" is "20060305"); an
// unknown month gives "00".
std::string BuildDateToYmd(std::string_view text);

// "%02d%02d".
std::string HhmmText(int stunden, int minuten);
// "%02d%02d" of a count of five-minute steps (a 16-bit value) from 03:00, or
// from 00:00 when `abMitternacht` is set: 100 steps are "1120".
std::string FiveMinuteText(int schritte, bool abMitternacht);
// Adds n minutes and carries whole hours, so the minutes end in 0-59.
void AddMinutes(int& stunden, int& minuten, int n);
// '0' + n, and 'A', 'B', 'C' for 10, 11, 12.
char DigitChar(int n);

// The timetable period index in force on day n, limited to the school year;
// -1 while the school year has fewer than two periods.
int GetPeriodeAmTag(int tag);
// GetPeriodeAmTag of day n of school week `woche` (its first day for n <= 0).
int GetPeriodeInWoche(int woche, int n);
