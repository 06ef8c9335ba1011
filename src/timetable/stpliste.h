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

// Registers the formats with the data file (GetStpDatei).
void StpDateiAnmelden();
