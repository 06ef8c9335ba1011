#pragma once
// What a new document starts with: the placeholder elements that keep
// every element list from being empty, and the default school year.

#include <utility>

#include "base/datum.h"

class CElListe;

// The short name of a placeholder element.
inline constexpr const char* kPlatzhalterName = ".";
// A bit of flag byte 2 that no record stores: the element is a
// placeholder. Bit 0 of flag byte 1 is the element's own colours: a
// placeholder marked there showed its texts black on black.
inline constexpr unsigned kPlatzhalterFlag = 0x04;

// Removes and destroys every element of the list whose short name is "."
// (the current elements forget it first); returns the number of elements
// left.
int RemoveDotElements(CElListe& liste);

// The default school year of a new document in calendar year `jahr`: from
// the first day of the week that holds 1 August of that year to the fifth
// day of the week that holds 30 June of the next.
std::pair<CDatum, CDatum> StandardSchuljahr(int jahr);
