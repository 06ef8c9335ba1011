#include "optimiser/altoptzeile.h"

// The line stays in the document's kept header lines and the export writes it back.
// Gap: no rule says which optimiser settings "B9" carries, so the line changes nothing.
void ReadAltOptZeile(std::string_view /*line*/) {}
