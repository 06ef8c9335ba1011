#pragma once
// The old data file (version 14): fixed records of 30 columns, written while
// the line-record document is in fixed-record mode. The data file's writer
// calls these in place of its own header, element, holiday and lesson
// records; the old format ends with the lessons and has no trailer.

class CAsciZeilen;
class CElement;
class CFerien;
class CUnt;

// Resets the writer state; the first batch of an export calls it.
void BeginAltExport();
// The 40 header lines: the document's kept list, or the built-in template
// when the list is empty (InitAltHeader fills the list first).
void WriteAltHeader(CAsciZeilen& zeilen);
// The records of one element (nothing for a deleted one or a student).
void WriteAltElement(const CElement& element, CAsciZeilen& zeilen);
// "I0" and "I1" of one holiday.
void WriteAltFerien(const CFerien& ferien, CAsciZeilen& zeilen);
// The lessons of sequences of type 1 and 3, before every other lesson.
void WriteAltUntFolgen(CAsciZeilen& zeilen);
// One lesson, unless it is a member of a sequence of type 1 or 3.
void WriteAltUntWennFrei(const CUnt& unt, CAsciZeilen& zeilen);
// The built-in template's lines, for a list that is empty.
void InitAltHeader();
