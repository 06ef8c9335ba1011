#pragma once
// The weight with which the optimisation ranks elements by scarcity: an
// element with a high base weight and few possibilities weighs most.

#include <cstdint>

// base / 8 plus, for a count of 0 or less, 2 * base; for a count up to 20,
// base / c with c doubled once for each of count / 2 steps while it does
// not exceed the base; for a larger count nothing more.
std::uint16_t Knappheit(std::int16_t basis, std::int16_t anzahl);
