#include "document/datendatei.h"

// The record dispatch and the section writer are filled in with the record
// families; until then a file reads nothing beyond its header and writes no
// section.

int ReadDataLine(CHDoc& /*doc*/, std::string_view /*line*/) { return 0; }

bool ProduceDataLines(CHDoc& /*doc*/, CAsciZeilen& /*zeilen*/) { return false; }
