#pragma once
// An element's records in the data file. ReadElementRecord reads the main
// record into the element, which becomes the file reader's current element
// of its kind (the sub-records that follow apply to it); WriteElementRecords
// writes the main record "00", "ZA" when the element has time requests and
// "ZM" when it has blocked minute spans, then the kind's own records. The
// kind's reader and writer are chosen from the table of elementdatei.cpp by
// the element's kind letter; every other kind has the main record and its
// time records only. A deleted element, one whose short name is empty as a
// name field, and every element while the old format is written
// (fixed-record mode) write nothing.

#include <string_view>

class CAsciZeilen;
class CElement;

void ReadElementRecord(CElement& element, std::string_view line);
void WriteElementRecords(const CElement& element, CAsciZeilen& zeilen);

// A "ZM" record: its spans join the element's blocked minute spans (the
// list is made when the element has none).
void ReadElementZM(CElement& element, std::string_view line);
