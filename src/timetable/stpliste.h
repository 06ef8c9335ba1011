#pragma once
// The settings object's list of timetable formats as the standard formats,
// the usage flags and the title read it: look-up by short name, append, and
// the formats in list order. The formats are kept in the settings object's
// timetable window list; the list entry carries a time-grid change and a
// school-year or calendar change over to its format.
//
// Gap: the format list of the format descriptor replaces these three
// (CDaten::FindStp and its append) once it keeps the formats itself.

#include <memory>
#include <string_view>
#include <vector>

class CStp;

// The format with that short name, or null.
CStp* FindStp(std::string_view name);
// Appends the format to the list; returns it.
CStp& AddStp(std::unique_ptr<CStp> stp);
// The formats in list order.
std::vector<CStp*> GetStpListe();
