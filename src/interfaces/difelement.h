#pragma once
// An element's line in the DIF/ASCII text files. WriteDifElement writes the
// element's record (the break supervisions of a corridor: one per entry),
// ReadDifElement reads the kind's columns of an import line into it; the
// kind is chosen from the table of difelement.cpp by the element's kind
// letter. Kinds without a file of their own write and read nothing.

class CElement;
class IDifDatei;

void WriteDifElement(const CElement& element, IDifDatei& datei);
void ReadDifElement(CElement& element, IDifDatei& datei);
// The columns a line of the kind's file has (what its writer writes); 0 for
// a kind without a file of its own.
int DifElementSpalten(char art);
