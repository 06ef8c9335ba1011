#pragma once
// The data file's two drivers.
//
// The reader takes every line of a "*.kvn" file, the "AA01" line included,
// and hands it by its tag to the reader of its record family: "AA" lines to
// the header records, lines beginning with '0' to the group records (which
// start an object and make it current), every other line to the sub-record
// reader of the current object. Everything the reader keeps between lines
// (the current objects, the group letter, the counters of the grid
// completion) lives in one reader context (model/lesezustand.h) that
// ResetDataReader sets back before every file.
//
// The writer produces the file in batches: the header block first, then one
// object's records per call, section after section in the file's fixed
// order; a call that produces no line ends the file, and the three trailer
// lines "RM1", "RM2", "RM3" close it.

#include <ctime>
#include <string>
#include <string_view>

class CAsciZeilen;
class CHDoc;
struct CKopfDokumentWerte;

// The header values of the open data file that belong to no model object
// (the kept old-format header lines, the department export's name, the
// reader's progress through the day records). The header records read
// and write them; ResetDataReader sets them back.
CKopfDokumentWerte& TheKopfDokumentWerte();

// ---- Reading ------------------------------------------------------------------

// Starts a new read: every current object of the reader is forgotten, the
// reader's state is as at program start and the header values are empty.
// The document's header check calls it before the first line of every file.
void ResetDataReader();

// Reads one line of a data file of the current layout (version above 98),
// the first line included. Returns 0 (the read goes on). A header block
// that builds no complete time grid (day records beyond the grid's
// periods, a day-time record for a day without a record) throws
// std::invalid_argument, which ends the read.
int ReadDataLine(CHDoc& doc, std::string_view line);

// The three dispatch steps of ReadDataLine.
// An "AA" header record: the grid completion step when the record is the
// first above "AA30", then the header record's own reader.
void ReadHeaderRecord(CHDoc& doc, std::string_view line);
// A group record (first character '0'): starts an object of its kind.
void ReadGroupRecord(CHDoc& doc, std::string_view line);
// A sub-record: applies to the current object of its kind.
void ReadElementRecord(CHDoc& doc, std::string_view line);

// Rebuilds the model after its records were read and sets the reader
// context's rebuilt flag. The reader runs it at the first group record after
// the model sections; the document runs it after the last line when the
// flag is still clear.
void RebuildAfterRead(CHDoc& doc);

// ---- Writing ------------------------------------------------------------------

// Zeroes the counter block of the trailer (the document's BeginWrite).
void BeginDataWrite();

// Produces the next batch of lines into the output lines. The first call of
// a store (no line stored yet) writes the header block and sets up the
// sections; every further call writes the records of one object. Returns
// false when the file is complete (nothing was produced).
bool ProduceDataLines(CHDoc& doc, CAsciZeilen& zeilen);

// The three trailer lines, each ended by CR LF, over the counters of the
// store just written and the running sum of its bytes (the document's
// WriteTrailer writes them to the file as they are).
std::string DataTrailer(int laufendeSumme);

// The clock whose time keys the trailer's check strings; null restores the
// system clock. Tests fix it so that two stores give the same bytes.
using DatenDateiUhr = std::time_t (*)();
void SetDatenDateiUhr(DatenDateiUhr uhr);
