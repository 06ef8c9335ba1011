#pragma once
// The calendar window's and the day-texts window's panes inside their
// frames (CSpezialRahmen): the calendar form over the week grid, and the
// day-texts view; the openers of their stored views "Ka" and "TT" and the
// command that opens the calendar.

#include <memory>
#include <string_view>

class CBefehlsWeg;
class CSpezialRahmen;
class QWidget;

// The pane of that class name for the frame, or null for other names.
std::unique_ptr<QWidget> KalenderPane(std::string_view pane);
// After the frame's splitter exists: the panes learn each other and the
// frame, and run their initial update.
void KalenderPanesVerbinden(CSpezialRahmen& rahmen);
// An open calendar window shows the current week again.
void KalenderGridAktualisieren(CSpezialRahmen& rahmen);
// The calendar and day-texts frames' own commands: copy, cut and paste go
// to the focused edit; in the calendar 32047 opens the absences, 32050 the
// day's substitutions' box, the print command prints the week. False for
// other commands.
bool KalenderBefehl(CSpezialRahmen& rahmen, int id);

// Command befehl::kVtrKalender and the openers of the views "Ka" and "TT".
void KalenderFensterAnmelden(CBefehlsWeg& weg);
