#pragma once
// Qt hands the user's locale to the C library when the application object
// is made; under a German locale printf would then write "1,5" and strtod
// stop at the point of "1.5". Files, exchanges and the data file are
// written and read with a decimal point whatever the language, so the
// numbers' part of the C locale goes back to "C" right after.

void ZahlenMitPunkt();
