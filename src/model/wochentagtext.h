#pragma once
// Weekday names of the active time grid, from texts 6001-6007 ("Mo=Montag"
// ... "So=Sonntag"), counted from the grid's first weekday.

#include <string>

// Weekday w (0-7); form 2: the long name ("Montag"), any other form the
// first two characters ("Mo"). "" outside 0-7.
std::string WochentagText(int w, int form);
