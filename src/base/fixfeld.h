#pragma once
// Fixed-column fields of the data file, the old export format and the
// interface records: readers and writers that work on a run of `width`
// characters at a position of a line buffer. Readers never fail and never
// allocate; writers never write outside the field. No reader or writer adds
// or expects a terminator inside a line.
//
// Numbers are decimal and right-aligned with blanks in front. A time is a
// number of minutes: in a field wider than 2 the hours stand in the first
// width - 2 characters and the minutes in the last 2, each right-aligned; in
// a field of 2 or fewer characters it is a plain number of minutes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// ---- Readers -------------------------------------------------------------

// The decimal number of a fixed field: blanks are skipped, a '-' anywhere
// makes it negative, other characters are ignored ("1a2" gives 12).
int ParseFixedInt(const char* text, int width);
// The same; `leer` tells whether the field held nothing but blanks.
int ParseFixedInt(const char* text, int width, bool& leer);

// The range readers store the default for a blank field, otherwise the
// number limited to [minimum, maximum], and return the field-empty flag.
// The number is first taken in the width of the output: the byte form
// compares its low 8 bits as an unsigned value (300 is taken as 44, -1 as
// 255), the 16-bit form its low 16 bits as a signed value.
int ParseFixedByte(const char* text, int width, std::uint8_t& out, int minimum, int maximum,
                   int standard);
int ParseFixedShort(const char* text, int width, std::int16_t& out, int minimum, int maximum,
                    int standard);
int ParseFixedIntRange(const char* text, int width, int& out, int minimum, int maximum,
                       int standard);

// Stores the minutes of a time field (the default when it is all blanks);
// returns 1 for a blank field, else 0.
int ParseFixedTime(std::uint16_t& out, const char* text, int width, int standard);
// The minutes of a time field; 0 for a blank one.
int ParseFixedMinutes(const char* text, int width);
// Stores the minutes of a 4-character "hhmm" field (0 when blank); hours
// above 24 give 1440. Returns 1 for a blank field, else 0.
int ParseHhmm(std::uint16_t& out, const char* text);

// The text of a text field: scanning stops at a NUL, at the end of the width
// or after more than 50 blanks in a row (200 in a field wider than 50 that
// begins with "ZA" or "ZV"); the result is trimmed of white space. The view
// points into the caller's buffer.
std::string_view FixedFieldText(const char* text, int width);

// Up to four numbers separated by '/' ("2/-3/4" gives 2, -3, 4, 0); groups
// after the fourth accumulate into the fourth.
void ParseSlashInts(std::string_view text, std::array<int, 4>& out);

// ParseFixedInt over the whole text; 0 for an empty text.
int TextToInt(std::string_view text);

// 1 when the first run of count bytes is greater, -1 when smaller, 0 when
// equal; bytes compare as unsigned values.
int CompareBytes(const char* first, const char* second, int count);

// ---- Writers -------------------------------------------------------------

// PutFixedNumber flags.
inline constexpr int kFixLeerBeiNull = 0x01;  // 0 leaves the field blank
inline constexpr int kFixDatum = 0x02;        // the value is a day number (yyyymmdd, yymmdd, mmdd)
inline constexpr int kFixLinks = 0x04;        // left-aligned
inline constexpr int kFixNullen = 0x08;       // blanks become '0'

// Writes a number into the field. The field is first blanked; 0 with any
// flag leaves it blank. A date (flag 2) is written as yymmdd in a field of
// width 6, mmdd in width 4 and yyyymmdd otherwise. Digits that do not fit
// are dropped from the front (the field keeps the low-order digits).
// A negative number is written as '-' directly in front of its digits; when
// the digits fill the field, the '-' takes the place of the highest digit
// kept (-123 in 3 characters is "-23", a field of width 1 holds the '-'
// alone), so the reader reads back minus the digits kept. With flag 8 the
// blanks in front of the '-' become '0' ("0-7"), which still reads as -7.
void PutFixedNumber(char* dest, int value, int width, int flags);
// Digits right-aligned with blanks in front; the last position always holds
// a digit (0 is written as "0"). Negative values as in PutFixedNumber.
void PutFixedDigits(char* dest, int value, int width);

// A time field; all blanks for 0 minutes. The minutes of the hour go into the
// last 2 characters, the hours (for a width above 2) into the rest.
void PutFixedTime(int minutes, char* dest, int width);
void PutFixedTime16(std::uint16_t minutes, char* dest, int width);

// Copies count characters, nothing else.
void PutFixedText(char* dest, const char* source, int count);
// Flag 1 first fills the field with blanks; then the first
// min(text length, width) characters of the text are copied.
void PutFixedString(std::string_view text, char* dest, int width, int flags);

// Removes leading and trailing white space and replaces every ',', ';' and
// '~' by ':', so the text can stand in a field of a comma-separated line.
void CleanFieldText(std::string& text);
