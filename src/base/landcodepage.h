#pragma once
// The Windows code page of the school's text files on disk: 1250 for the
// central European countries (CZ, HR, PL, SL, SI), 1252 for every other
// country code.

#include <string_view>

#include "base/codepage.h"

// The code page for a country code.
Codepage CodepageFuerLand(std::string_view landKz);

// The code page for the school's country code (GetLandKz).
Codepage LandCodepage();
