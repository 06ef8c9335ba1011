#include "optimiser/altoptzeile.h"

// Gap: what "B9" carries belongs to settings of the optimiser that are not
// built yet; until then the line changes nothing (it stays in the document's
// kept header lines and is written back by the export).
void ReadAltOptZeile(std::string_view /*line*/) {}
