#pragma once
// Helpers the lesson values and the value totals share: the value
// settings, the school year's week types and the recounted ranges.

#include <string_view>

#include "base/werteinstellungen.h"
#include "base/zeitbereich.h"
#include "model/wertcode.h"

namespace wertrechnung {

inline constexpr double kEins = 100000.0;

inline const WertEinstellungen& Einstellungen() { return GetWertEinstellungen(); }
inline bool NurSchultage() { return Einstellungen().Hat(WertEinstellungen::kNurSchultage); }
inline bool Jahreswerte() { return Einstellungen().Hat(WertEinstellungen::kJahreswerte); }

// The school year's number of week types; 0 and 1 mean none.
int Wochentypen();
// The range selects fewer than all of the school year's week types.
bool SchraenktWochentypenEin(const CZeitbereich& bereich);
// The share of the range's week types (1 without week types).
double WochentypAnteil(const CZeitbereich& bereich);
// A recounted copy of the range; the whole school year without one.
CZeitbereich Gezaehlt(const CZeitbereich* bereich);
// The days per week of the time grid (at least 1).
int TageProWoche();

inline char Erstes(const WertCode& code) { return code[0]; }
inline bool IstLeer(const WertCode& code) { return code[0] == ' ' || code[0] == '\0'; }

}  // namespace wertrechnung
