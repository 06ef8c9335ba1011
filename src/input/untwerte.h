#pragma once
// The lesson value rows: one lesson as a fixed list of 77 rows (row 0 a
// placeholder), which the values-per-period grid shows with one column per
// period copy of the lesson. Rows mirror lesson mask fields: their heading,
// grey and offer flags and cell kind come from the catalogue, their texts
// from the lesson and one of its coupling lines, and a typed cell goes back
// into the lesson through the row's rule.

#include <array>
#include <cstdint>
#include <string_view>

#include "input/spalteninfo.h"

class CUnt;

// A value row is a column record of the values-per-period grid.
using UntWertZeile = CSpaltenInfo;

inline constexpr int kUntWerteZeilen = 77;
inline constexpr int kUntWerteFelder = 80;
using CUntWerteReihe = std::array<std::int32_t, kUntWerteFelder>;

// The heading references -(text * 100 + line) of rows 1 to 76 (the line
// texts follow the country and state).
void UntWerteTitel(CUntWerteReihe& titel);
// Read-only and offered flags of rows 1 to 76 (by minute timetable, country
// and the user-field count).
void UntWerteFlags(CUntWerteReihe& nurLesen, CUntWerteReihe& verfuegbar);
// Headings, flags and cell kinds into rows 0 to 76; the list already holds
// at least 77 rows.
void UntWerteKatalog(CSpaltenInfoArray& zeilen);
// The list anew: the 77 texts of the lesson with its coupling line `zeile`
// (line rows stay empty without that line), each row offered, kind 0.
void GetUntWerte(CUnt& unt, CSpaltenInfoArray& zeilen, int zeile);
// Stores the typed text of the row into the lesson (the line rows into
// coupling line `zeile`); rows without a rule are ignored.
void SetUntWert(CUnt& unt, std::string_view text, int wertZeile, int zeile);
// An element's short name into coupling line `zeile` through an edit
// buffer: F subject, K classes, L teacher, R room, any other letter the
// home room.
void SetUntWertElement(CUnt& unt, std::string_view text, char art, int zeile);
