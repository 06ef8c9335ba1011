#pragma once
// Placing one lesson at the slot the evaluation rates best, and entering an
// hour of a lesson at a slot.

#include <cstdint>
#include <string>

class CUnt;
class IBewertung;

// PlaceAtBestSlot flags.
inline constexpr int kBesterSlotDoppel = 0x01;  // a double period: the following slot as well

// Enters an hour of the lesson at the slot (with its rooms); false when the
// slot is not in the grid or the lesson has no entry left.
bool SetStunde(CUnt& unt, int stunde);

// The score of a block of n slots from `start`: the sum of its slots'
// scores; `grenze` when the block leaves its day or a slot scores `grenze`
// or more.
int BlockWert(const IBewertung& bewertung, int start, int n, int grenze);

// Places the lesson at the first slot with the smallest score below 2000
// (a double period: the first start of the smallest block score below 2000
// with both slots on one day); nothing when there is none. Returns the
// (first) slot, or 0.
int PlaceAtBestSlot(CUnt& unt, int flags);
// The same for a block of `laenge` slots on one day.
int PlaceBlockAtBestSlot(CUnt& unt, int laenge);

// Sets the evaluation for rating one hour to place: the placing phase, no
// limit, mode 'M', block length 1. Returns the phase before; the caller
// puts back what it needs of its own state.
std::uint8_t EinzelstundeBewerten();

// The report of the last placement: "Unterricht: <number> - <slot> - verplant".
const std::string& LetzteSetzMeldung();
