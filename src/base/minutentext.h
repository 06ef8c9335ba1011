#pragma once
// Durations in minutes as the texts of grids and masks ("h.mm", "h:m") and
// back from typed text.

#include <cstdint>
#include <string>
#include <string_view>

struct CZellWert;

// "%d.%.2d" of hours and minutes, '-' in front of a negative duration;
// empty for 0 (605 is "10.05", -90 is "-1.30").
std::string MinutesToText(int minuten);
std::string MinutesToText16(std::int16_t minuten);
// '-' for a negative duration, then hours ':' minutes without a leading zero
// (65 is "1:5").
std::string MinutesColonText(int minuten);
// "%02d:%02d" of hours (minutes / 60, not wrapped at 24) and the rest, both
// cut toward zero as C division does (605 is "10:05", 6000 "100:00").
std::string MinutenAlsZeit(int minuten);
// MinutesToText into the cell; empty when `leer` is set.
void CellMinutesText(CZellWert& zelle, int minuten, bool leer);

// ParseTimeText flag: hours are not limited to 0-24.
inline constexpr int kZeitOhneStundenGrenze = 0x01;

// Splits at the first '.' (else the first ':') into hours and minutes; a
// text without either is hours only. Hours are limited to 0-24 (unless flag
// 1), minutes to 0-59: "25.70" gives 24 and 59.
void ParseTimeText(std::string_view text, int& stunden, int& minuten, int flags);
// Hours * 60 + minutes of ParseTimeText.
int TimeTextToMinutes(std::string_view text, int flags = 0);
std::int16_t TimeTextToMinutes16(std::string_view text);

// A time typed into a cell. Returns 1 and leaves `minuten` when the text is
// empty after trailing white space is cut, else stores the minutes and
// returns 0.
int ParseTimeCell(std::string_view text, std::int16_t& minuten);
int ParseTimeCell(std::string_view text, int& minuten, int flags);

// Hours and minutes typed as digits with any separator. Digits count as hours
// until a non-digit follows hours other than 0, then as minutes ("0.30" is
// hours 30 and fails). Hours above 24 or minutes of 60 and more return 0 and
// leave `minuten`; otherwise the minutes (at most 1800) are stored and 1
// returned.
int ParseMinutesText(std::string_view text, int& minuten);
