#pragma once
// The substitution counters of an element over the counting range (the
// counting period around the calendar's current day): what the master-data
// grid, the teacher pages and the lists show of a teacher's account. These
// are the counting kinds of the views; the values' accounts (types 1 and 2)
// count through the registered CVertretungsZaehler instead.

#include <string>

class CElement;

// Counting kinds.
inline constexpr int kVtrZaehlerBilanz = 0;       // substitutions less cancellations
inline constexpr int kVtrZaehlerEntfall = 1;      // counted cancellations and releases of its lessons
inline constexpr int kVtrZaehlerVertretung = 4;   // counted substitutions it gives
inline constexpr int kVtrZaehlerAufsicht = 16;    // counted break-supervision substitutions it gives
inline constexpr int kVtrZaehlerJahr = 32;        // the balance over the school year
inline constexpr int kVtrZaehlerBetreuung = 64;   // supervision duties it gives

// The counter of the kind; 0 for a null element or another kind.
[[nodiscard]] int GetVtrZaehler(CElement* element, int art);

// A counter as the settings show it ("Wie zählen"): "0" for none; counted in
// hours, each counted period as one hour in hours and minutes ("2:0", a
// leading '-' below 0); counted in values, as a value with two decimals
// ("2.00"); otherwise "%d".
[[nodiscard]] std::string VtrZaehlerText(int anzahl);
// The counter of the kind as text.
[[nodiscard]] std::string GetVtrZaehlerText(CElement* element, int art);
