#pragma once
// The optimiser's own header line "B9" of the old data file.

#include <string_view>

// Applies the line "B9" of an old-format file to the optimiser's settings.
void ReadAltOptZeile(std::string_view line);
