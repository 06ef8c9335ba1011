#pragma once
// The first header records of the data file: the file and the program
// ("AA01"), the school year and the base data of the time grid ("AA02"),
// the print footer and header texts ("AA03" to "AA07"), the optimisation
// settings ("AA08"), the days of the time grid ("AA11" to "AA17"), the
// header lines kept from an old-format file ("AA20") and the days' minute
// ranges and own period times ("AA21" to "AA27"). The settings records
// from "AA30" on follow them in the header block and have their own
// readers and writers.
//
// The values go to their owners: the school year (TheSchuljahr), the time
// grid (TheZeitraster), the weekday offset, the settings object (TheDaten),
// the print header (TheDruckKopfFuss), the optimisation settings
// (TheOptEinstellungen), the further header values (TheKopfWerte) and the
// document's own header values (CKopfDokumentWerte).

#include <string>
#include <string_view>
#include <vector>

#include "base/codepage.h"

class CAsciZeilen;

// What the header holds for the document itself, and the reader's progress
// through the day records. The document keeps one and hands it to every
// header record it reads and writes.
struct CKopfDokumentWerte {
    // The header lines of the old-format file the document came from, kept
    // across saves as "AA20" records.
    std::vector<std::string> m_aAltKopf;
    // A '*' in column 13 (49) of "AA02": the post-load processing leaves out
    // its first (second) school-year step. Set by the reader; the document
    // clears both when it opens a file. Every file the program saves has
    // the '*' in column 49, the header flag (CKopfWerte::m_bKopfFlag).
    bool m_bOhneSchuljahrSchritt1 = false;
    bool m_bOhneSchuljahrSchritt2 = false;
    // Set while one department's file is written by the department export:
    // its short name goes into "AA01". Empty for the whole school's file.
    std::string m_strExportAbteilung;
    // The last day record built since "AA02" (0 when none yet); -1 from
    // "AA01" until "AA02", so that day records never extend a grid that the
    // file did not set up.
    int m_nLetzterTag = -1;
};

// The largest number of days the day records can carry (AA11 .. AA17).
inline constexpr int kKopfMaxTage = 7;

// Reads the header record numbered `nr` (columns 2-3 of the line) when it
// is one of 1 to 8, 11 to 17, 20, 21 to 27, or a settings record other than
// "AA53", and returns true; "AA53" is read through ReadKopfEinstellungen and
// gives false; any other
// number is left alone (false). Out-of-range values are clamped or take
// their defaults. A day-time record for a day the time grid has no record
// of throws std::invalid_argument, which ends the read.
bool ReadKopfSatz(int nr, std::string_view line, CKopfDokumentWerte& werte);

// What precedes the writing of the header (the database layer runs it too):
// the time grid finds out whether its slots have their own times, and the
// weekday offset is limited to 1..9.
void KopfVorbereiten();

// False, after message 10961, when the data cannot be written into these
// records without losing a part: more than 7 days, a day with more than 50
// break marks, a print header text longer than 150 characters.
bool KopfPasstInDatei();

// Appends "AA01" to "AA08", the day records, the "AA20" lines and the
// day-time records, in this order, after KopfVorbereiten. Writes nothing
// and returns false when KopfPasstInDatei refuses; the caller then ends the
// save as failed.
bool WriteKopfSaetze(CAsciZeilen& zeilen, const CKopfDokumentWerte& werte);

// Appends the file record "AA01" alone (the formats file begins with it).
void WriteAA01(CAsciZeilen& zeilen, const CKopfDokumentWerte& werte);

// The texts of these records come before the country code of the file
// ("AA53") and so are decoded with the code page in force when the read
// began. When the country code brings another code page, this decodes
// them again from their bytes: the department and element names of
// "AA01", the footer and the print header texts, and the kept old-format
// lines.
void KopfTexteUmkodieren(CKopfDokumentWerte& werte, Codepage gelesen, Codepage richtig);

// The settings records: the working mode, the minute timetable's and the
// substitution planning's settings ("AA30"), the clock times of the
// periods ("AA51", and "AA52" for periods 26 to 50), the backup, the
// school's region, the value, course and window settings ("AA53"), the
// substitution digits ("AA54"), the publishing settings, schedules and
// profiles ("AA55", "AA57", "AA59"), the course planning's selection
// ("AA56"), the periods' clock times with their two further texts
// ("AA58"), a database value ("AA60") and a text ("AA61"). The reader takes
// those from "AA51" on once the grid is completed; "AA53" then makes the
// regional rules of the country and region just read. Returns true for
// every settings record but "AA53", whose country code the dispatcher
// still takes for the code page; false for "AA53" and any other number.
bool ReadKopfEinstellungen(int nr, std::string_view line);
// Appends "AA30", "AA51", "AA52" (only for more than 25 periods a day),
// "AA53" to "AA56", "AA57" (one per schedule in use), "AA58", "AA59" (one
// per profile in use), "AA60" and "AA61".
void WriteKopfEinstellungen(CAsciZeilen& zeilen);
// Clears the switches that the reader only ever sets ("AA01" column 29,
// "AA08" columns 21-25, the working modes of "AA30", the value-calculation
// options of "AA53" and the header flag of "AA02" column 49), so that one
// file's switches never carry into the next file read.
void KopfLeseSchalterLoeschen();
