#include "document/altformatlesen.h"

// The old format's records are read by the old-format import; until it is
// filled in, the lines of such a file change nothing.

void ReadAltFormatLine(CHDoc& /*doc*/, std::string_view /*line*/) {}
