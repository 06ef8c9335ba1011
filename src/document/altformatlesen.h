#pragma once
// The reader of the old data file (version 14 and older, "*.kvu", fixed
// records of 30 characters). The document hands it every line of such a
// file, the first line included, as long as no password record was found.
// The lines come as the file's bytes: the reader converts the old format's
// DOS letters itself.

#include <string_view>

class CHDoc;

void ReadAltFormatLine(CHDoc& doc, std::string_view line);
// Applies the kept header lines ("A1" to "D1") to the print header, the
// optimisation settings, the time grid and the school year.
void ApplyAltHeader(CHDoc& doc);

// The reader of the optimiser's own header line "B9", registered by the
// application; without one the line is passed over.
using AltOptZeileLeser = void (*)(std::string_view line);
void SetAltOptZeileLeser(AltOptZeileLeser leser);
