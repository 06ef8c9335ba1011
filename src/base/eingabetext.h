#pragma once
// Numbers, ranges and lists read from text the user typed into a cell, and
// small tests and cuts of such texts.

#include <cstdint>
#include <string>
#include <string_view>

// ParseFixedShort / ParseFixedByte over the whole text: the default for a
// blank text, else the number limited to [minimum, maximum]; returns 1 for a
// blank text, else 0.
int ParseCellShort(std::string_view text, std::int16_t& out, int minimum, int maximum, int standard);
int ParseCellByte(std::string_view text, std::uint8_t& out, int minimum, int maximum, int standard);

// The value of group n (from 1) of digits; every non-digit starts a new
// group, so "3, 5" has the groups "3", "" and "5". With a width above 0 at
// most that many digits are read and a shorter group is scaled up to the
// width ("5" with width 2 is 50). -1 when there is no such group or it holds
// no digit.
int DigitGroup(std::string_view text, int n, int breite = 0);

// Two numbers (groups 1 and 2) of a trimmed text: the first (0 when missing),
// the second not below the first; both limited to 0-255. An empty text
// stores the defaults and returns 1, else 0.
int ParseByteRange(std::string_view text, std::uint8_t& a, std::uint8_t& b, int standardA, int standardB);

// A signed decimal with k decimals as an integer: blanks removed, an
// optional leading '-' or '+', then group 1 the whole part and group 2 the
// decimals (cut or padded to k digits): "1,5" with k = 3 is 1500. An empty
// text leaves `out` and returns 1, else 0.
int ParseFixedDecimals(std::string_view text, int& out, int k);

// Two period counts separated by ',' ("3,5.5"), each with an optional
// decimal part after '.'; a decimal part other than zeros marks a half
// period, stored as the next whole count with its half flag ("3.5" is 4 with
// the flag). The maximum is raised to the minimum when it lies below it. An
// empty text stores the defaults (no half flags) and returns 1, else 0.
int ParseStundenBereich(std::string_view text, std::uint8_t& minimum, std::uint8_t& maximum, bool& minHalb,
                        bool& maxHalb, int standardMin, int standardMax);

// Two numbers split at ',' when there is one, else at '/', else at '-',
// swapped so that a <= b; both 0 without a separator ("5-3" gives 3 and 5).
void ParseRange(std::string_view text, int& a, int& b);
void ParseRangeByte(std::string_view text, std::uint8_t& a, std::uint8_t& b);

// Field numbers whose texts may hold decimals.
inline constexpr int kFeldWochenstunden = 12112;
inline constexpr int kFeldMitDezimalen = 12019;

// True when every character is a blank or a digit; for the weekly periods
// (12112) and field 12019 also '.' and ','.
bool IsZiffernText(std::string_view text, int feld);
// True when the text has more letters A-Z than a-z.
bool IsMostlyUpper(std::string_view text);

// The first character; returns 1 and leaves `out` for an empty text, else 0.
int FirstCharOf(std::string_view text, char32_t& out);
// The first character, a blank for an empty text.
char32_t FirstChar(std::string_view text);

// TextPart separator that stands for any of ".,-/".
inline constexpr char kDatumsTrenner = 'D';

// Part n (from 1) of the text between separators, trimmed; empty when the
// text has fewer parts.
std::string TextPart(std::string_view text, int n, char trenner);

// True when one of the first 98 comma-separated parts of the list equals the
// item. An empty list has no parts.
bool ListHasPart(std::string_view liste, std::string_view item);
// True when every comma-separated part of a is a part of b (an empty a has
// no parts, so it is contained in every list).
bool ListContainsAll(std::string_view a, std::string_view b);

// The text cut to `laenge` characters or padded with blanks to it.
std::string PadText(std::string_view text, int laenge);
