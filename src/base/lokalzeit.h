#pragma once
// Dates and times of time values in the user's locale formats, from the C
// library's locale data. The user's locale is the one the environment names
// (LC_ALL, LC_TIME, LANG), whatever locale the program itself runs in.

#include <ctime>
#include <optional>
#include <string>

// The local calendar parts of a time value; none when it cannot be broken
// down.
std::optional<std::tm> LokaleZeitteile(std::time_t zeit);

// Flags of LocaleDateText.
inline constexpr unsigned kDatumKurz = 0x01;  // the locale's short date (also without flags)
inline constexpr unsigned kDatumLang = 0x02;  // the weekday, then the short date with a four-digit year
// Flags of LocaleTimeText.
inline constexpr unsigned kZeitOhneMinuten = 0x01;    // hours only
inline constexpr unsigned kZeitOhneSekunden = 0x02;   // hours and minutes
inline constexpr unsigned kZeitOhneTageszeit = 0x04;  // no am/pm marker
inline constexpr unsigned kZeit24Stunden = 0x08;      // 24-hour clock

// The date (time) of a time value in the user's locale. When that locale is
// not available, the date is "%d.%m.%y" for the country code DE, else "%x",
// and the time "%X", both in the program's current locale. Empty for a time
// value that cannot be broken down.
std::string LocaleDateText(std::time_t zeit, unsigned flags);
std::string LocaleTimeText(std::time_t zeit, unsigned flags);

// Today's local date as the number year * 10000 + month * 100 + day.
int CurrentYmd();
