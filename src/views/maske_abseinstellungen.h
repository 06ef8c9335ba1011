#pragma once
// The settings dialog of the absence and event masks as the masks keep its
// values: the span bits in option byte 1 of the definition, events shown
// and combined class names as the definition's option letters, the reason
// filter and its short name with the runtime mask.

#include "substitution/absdialoge.h"

class CMaskeZeitraum;

// Bits of option byte 1 of an absence or event definition: the mask lists
// the current day or week (neither: a from-to range).
inline constexpr std::uint8_t kMaskOptionTag = CAbsMaskenWerte::kTag;
inline constexpr std::uint8_t kMaskOptionWoche = CAbsMaskenWerte::kWoche;

// The dialog's values of the mask (an absence or event mask).
[[nodiscard]] CAbsMaskenWerte AbsMaskenWerte(const CMaskeZeitraum& maske);
// After the dialog: on OK everything goes into the mask and its rows are
// filled again; after Cancel only the chosen reason, which the dialog sets
// while it is open.
void AbsMaskenWerteAnwenden(CMaskeZeitraum& maske, const CAbsMaskenWerte& werte, bool ok);
