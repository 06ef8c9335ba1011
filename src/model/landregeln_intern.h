#pragma once
// Helpers the rule classes share: the rejection messages and the object of
// a field check.

#include <string_view>

#include "model/landregeln.h"

class CLe;

namespace landregeln {

// Shows line `zeile` of text `nr` and returns 0 (rejected).
int Ablehnen(int nr, int zeile);
// Shows the text as it stands and returns 0.
int AblehnenText(std::string_view text);

// The edited teacher or lesson; null when the object is something else.
CLe* AlsLe(const CRegelObjekt& objekt);
CUnt* AlsUnt(const CRegelObjekt& objekt);

// The second line text rule of a lesson: a non-empty text whose first
// character is not a blank, lower-cased, must pass `erlaubt`.
bool ZeilenText2Erlaubt(std::string_view text, bool (*erlaubt)(std::string_view klein));

}  // namespace landregeln
