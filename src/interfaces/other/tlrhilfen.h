#pragma once
// What the records and the checks of the Irish returns read of a lesson's
// coupling line: its first class, the activity code of its subject and the
// minutes of its placed periods.

#include <array>

class CElement;
class CKla;
class CUnt;
struct CKoppZeile;

namespace tlr {

inline constexpr int kTage = 7;

// The line's first class; null without class.
[[nodiscard]] CKla* ErsteKlasse(const CUnt& unt, const CKoppZeile& zeile);
// The subject's second attribute letter; a blank when it has fewer.
[[nodiscard]] char Aktivitaet(const CElement* fa);
// Adds the minutes of the lesson's placed periods to their days (index 0
// is day 1); false when no period is placed.
bool PlatzierteMinuten(const CUnt& unt, std::array<int, kTage>& minuten);
[[nodiscard]] bool IstPlatziert(const CUnt& unt);

}  // namespace tlr
