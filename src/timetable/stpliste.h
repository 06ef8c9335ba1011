#pragma once
// The timetable formats of the document: they live in the settings
// object's list of timetable windows, are looked up by short name and are
// read from and written to the data file through the registered format
// file services.

#include <memory>
#include <string_view>
#include <vector>

class CStp;

// Creates a format with its defaults, reads its "0S" line into it, appends
// it to the settings object's formats and makes it the current format of
// the reader.
CStp* NewStpFromRecord(std::string_view line);
// Hands a line of a format's group ("ST", "SU", "St", "DR", "Ft", "Fr")
// to the format's reader of that record; nothing for a null format.
void ReadStpRecord(CStp* stp, std::string_view line);
// The format with that short name, or null.
CStp* FindStp(std::string_view name);
// Every format in list order.
std::vector<CStp*> GetStpListe();
// Appends a format to the settings object's formats.
CStp& AddStp(std::unique_ptr<CStp> stp);
// The position of the format in the settings object's list of timetable
// windows; -1 when absent.
int StpIndex(const CStp* stp);
// Puts a format in front of `vor` (at the end without it).
CStp& InsertStp(std::unique_ptr<CStp> stp, const CStp* vor);
// Takes the format out of the list; null when absent. It stops being the
// program's current format.
std::unique_ptr<CStp> RemoveStp(const CStp* stp);
// The formats given take the places they hold in the list in the order
// given; every other entry stays where it is.
void SetStpReihenfolge(const std::vector<CStp*>& reihenfolge);
// Moves the format in front of `vor` (to the end without it).
void MoveStp(const CStp* stp, const CStp* vor);
// Among the formats of the kind, the first with the standard bit keeps it
// and every later one loses it; when none has it the first gets it.
void EnsureDefaultFormat(char art);

// The shell's opener of a timetable window for a format (window code 1 of
// its main frame); returns the one registered before. Without one no
// window opens.
using StpOeffnerFn = void (*)(CStp& stp);
StpOeffnerFn SetStpOeffner(StpOeffnerFn fn);
StpOeffnerFn GetStpOeffner();

// Registers the formats with the data file (GetStpDatei).
void StpDateiAnmelden();
