#pragma once
// The data file's two drivers: the reader that dispatches every line after
// the header check to the reader of its record family, and the writer that
// produces the file section by section in batches.

#include <string_view>

class CAsciZeilen;
class CHDoc;

// Reads one line of a data file (after the header check). Returns 0 to go on.
int ReadDataLine(CHDoc& doc, std::string_view line);

// Produces the next batch of lines into the output lines; returns false
// when the file is complete.
bool ProduceDataLines(CHDoc& doc, CAsciZeilen& zeilen);
