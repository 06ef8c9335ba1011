#pragma once
// The day occupation string of an element: for each period i (1 .. periods
// per day) of a date, 'x' when the element is occupied there ('*' by a
// stand-by lesson, '&' by a lesson neither substituted nor counted when
// cancelled), and for a free period its distance to the element's lessons
// of that part of the day: '0' between the first and last occupied period,
// '0' + d for a period d periods before the first or after the last one
// (not capped: 10 is ':', 12 '<'), '9' everywhere when the element has no
// lesson that day. Index 0 and the indexes above the periods keep '0'; no
// terminating zero is written. The substitution planning reads single
// characters of it. CStpEl::TagesBelegung builds it for a date.

#include <span>

class CStpEl;

inline constexpr std::size_t kTagesBelegungLaenge = 51;

// The occupied marks 'x', '*' and '&'.
[[nodiscard]] constexpr bool IstBelegtZeichen(char c) { return c == 'x' || c == '*' || c == '&'; }

// Replaces the free periods 1 .. P of the buffer (occupied marks already set)
// by their distance characters for the element (or none) on the weekday
// (1-based, as the time grid's slots carry it).
void TagesAbstaende(std::span<char, kTagesBelegungLaenge> puffer, const CStpEl* element, int wochentag);
