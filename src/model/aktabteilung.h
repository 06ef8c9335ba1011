#pragma once
// The current department: the program's current element of kind 'M',
// which department mode sets.

#include <string>

// The short name of the current department; empty when department mode is
// off (no current department).
std::string GetAktAbtName();
