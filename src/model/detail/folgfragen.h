#pragma once
// The switchable question the check of simultaneous lessons asks: one
// question object for the whole program, keyed by message number, whose
// list of ticked-off numbers is emptied at the start of every pass over the
// sequences.

#include <string>

class CNachfrageObj;

CNachfrageObj& GleichzeitigFrage();
// Asks message `nr` with the text after a line break, once per number
// until the user ticks it off.
int GleichzeitigFragen(int nr, const std::string& text);
