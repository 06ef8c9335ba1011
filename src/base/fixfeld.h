#pragma once
// Fixed-column fields of the data file and the interface records: readers
// and writers that work on a character run of a given width, in place.

// Set to 1 by every ParseFixedInt and cleared when the field held any
// character other than a blank.
extern int g_bFeldLeer;

// The decimal number of a fixed field: blanks are skipped, a '-' anywhere
// makes it negative, other characters are ignored.
int ParseFixedInt(const char* text, int width);
