#pragma once
// PruefeZeitraster: the consistency check of a time grid's period times.
// Day 0 checks the period definitions, day 1 .. days the slots of that day.
// Each period must start after the previous one ended and end after it
// started; outside Ireland a time written in 12-hour form after noon (1.30
// after 12.40) is read as an afternoon time and shifts all later periods.
// With a problem list the problems are collected there (category 6, code 33
// or 34); without one each is shown in a message the user can switch off
// for the rest of the check. Returns 0 when the times are consistent, else
// -1; outside Ireland the setting [Settings] IgnoreTimeGridError turns a
// failure into 0 after the messages were shown.

class CRegelHinweisListe;
class CZeitraster;

namespace zrpruefung {
inline constexpr int kKategorie = 6;
inline constexpr int kCodeUeberlappung = 33;  // message 42012
inline constexpr int kCodeEndeVorBeginn = 34;  // message 42013
}  // namespace zrpruefung

int PruefeZeitraster(int tag, const CZeitraster& raster, CRegelHinweisListe* hinweise = nullptr);

// The slot of (day, period) that belongs to the grid as its table says:
// null where the table holds no slot.
const struct CZrStunde* ZrTabellenStunde(const CZeitraster& raster, int tag, int periode);
struct CZrStunde* ZrTabellenStunde(CZeitraster& raster, int tag, int periode);

// Gives the check to the Irish returns, which lie below the settings.
void ZeitrasterPruefungAnmelden();
