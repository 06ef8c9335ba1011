#pragma once
// The guard of the commands that only serve one country: the school's
// country code must be the command's.

#include <string_view>

// True when the school's country code is `land`; otherwise, with `warnen`,
// message 40115 asks to choose that country in the school data.
bool CheckLand(std::string_view land, int warnen);
