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
// The format with that short name, or null.
CStp* FindStp(std::string_view name);
// Every format in list order.
std::vector<CStp*> GetStpListe();
// Appends a format to the settings object's formats.
CStp& AddStp(std::unique_ptr<CStp> stp);

// The shell's opener of a timetable window for a format (window code 1 of
// its main frame); returns the one registered before. Without one no
// window opens.
using StpOeffnerFn = void (*)(CStp& stp);
StpOeffnerFn SetStpOeffner(StpOeffnerFn fn);
StpOeffnerFn GetStpOeffner();

// Registers the formats with the data file (GetStpDatei).
void StpDateiAnmelden();
