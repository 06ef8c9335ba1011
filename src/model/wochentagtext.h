#pragma once
// Weekday names of the time grid, from texts 6001-6007 ("Mo=Montag" ...
// "So=Sonntag"), counted from the grid's first weekday.

#include <string>

// Weekday w (0-7); form 1: the two-letter name ("Mo"), form 2: the long
// name ("Montag"), any other form the whole text. "" outside 0-7.
std::string WochentagText(int w, int form);
