#pragma once
// Small helpers of the element sub-record writers: whether the element's
// main record was written (a kind adds its records only then), values at
// fixed columns with their not-given bits, and the date and 64-bit fields.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/datum.h"
#include "base/fixfeld.h"

namespace satzschreiben {

// True when the writer added lines since `vorher` lines were there: the
// base class wrote the main record, so the kind's records follow.
inline bool Geschrieben(const CAsciZeilen& zeilen, std::size_t vorher) { return zeilen.Zeilen().size() > vorher; }

// A fixed number at the column: nothing when the value is not given; a 0
// is written only with `nullSchreiben`. A number wider than its columns
// ends the store (CSpaltenUeberlauf).
inline void FesteZahl(CAsciZeilen& zeilen, int zeile, int wert, int spalte, int breite, bool leer,
                      bool nullSchreiben = false)
{
    if (!leer) zeilen.PutDatum(zeile, wert, spalte, breite, nullSchreiben ? 1 : 0);
}

// Minutes as a fixed time ("hhmm" right-aligned in the width); all blank
// for 0 or when the value is not given.
inline void FesteZeit(CAsciZeilen& zeilen, int zeile, int minuten, int spalte, int breite, bool leer)
{
    if (leer || minuten == 0) return;
    zeilen.PruefeZeit(zeile, minuten, breite);
    std::string text(static_cast<std::size_t>(breite), ' ');
    PutFixedTime(minuten, text.data(), breite);
    zeilen.PutText(zeile, text, spalte);
}

// A date field: empty for no date or when the date is not given.
inline int DatumFeld(CAsciZeilen& zeilen, int zeile, int spalte, const CDatum& datum, bool leer = false)
{
    return zeilen.PutFeld(zeile, spalte, kPutDatum, {}, leer ? 0 : datum.GetTag());
}

// A 64-bit number as its decimal text (also "0").
inline int Zahl64Feld(CAsciZeilen& zeilen, int zeile, int spalte, std::int64_t wert)
{
    return zeilen.PutFeld(zeile, spalte, kPutText, std::to_string(wert));
}

}  // namespace satzschreiben
