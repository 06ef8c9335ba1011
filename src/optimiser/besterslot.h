#pragma once
// Placing one lesson at the slot the evaluation rates best, and entering an
// hour of a lesson at a slot.

#include <string>

class CUnt;

// PlaceAtBestSlot flags.
inline constexpr int kBesterSlotDoppel = 0x01;  // a double period: the following slot as well

// Enters an hour of the lesson at the slot (with its rooms); false when the
// slot is not in the grid or the lesson has no entry left.
bool SetStunde(CUnt& unt, int stunde);

// Places the lesson at the first slot with the smallest score below 2000;
// nothing when every slot scores 2000 or more. Returns the slot, or 0.
int PlaceAtBestSlot(CUnt& unt, int flags);

// The report of the last placement: "Unterricht: <number> - <slot> - verplant".
const std::string& LetzteSetzMeldung();
