#pragma once
// The room bookings taken into substitution planning: the bookings of the
// web timetable server (one special duty per period) and the booking file
// "bkrooms.txt" of the Info settings (one special duty per line).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "substitution/tavero.h"

struct CRaumBuchung;

// The usable bookings (error state 0) as substitution planning takes them;
// names the school does not know give no element.
std::vector<CTavero::CBuchung> WebBuchungenFuerUebernahme(const std::vector<CRaumBuchung>& buchungen);
// Makes the special duties of the usable bookings, each unless an equal
// record exists.
void WebBuchungenUebernehmen(const std::vector<CRaumBuchung>& buchungen);

// One line of the booking file.
struct CWebRaumDateiZeile {
    CElement* lehrer = nullptr;
    CElement* klasse = nullptr;
    CElement* fach = nullptr;
    CElement* raum = nullptr;
    int tag = 0;  // day number: the date plus the day offset minus one; 0 without a date
    int stunde = 0;
    int zeile = 0;  // line of the file, from 1
};

// The file's name: the folder, a backslash unless it ends with one, and
// "bkrooms.txt".
std::string WebRaumDateiName(std::string_view ordner);
// The lines of the file (tab-separated, empty lines skipped); false when it
// cannot be read.
bool WebRaumDateiLesen(const std::filesystem::path& datei, std::vector<CWebRaumDateiZeile>& zeilen);
// Why the line's booking cannot be taken: no day of the school year's
// calendar, a weekday outside the time grid, or a period outside the day's
// periods. Empty when it can.
std::string WebRaumDateiFehler(const CWebRaumDateiZeile& zeile);
// The import of the booking file page: stores the folder as [InfoRooms]
// "Importpath", reads the file and makes one special duty per line; a file
// that cannot be read shows message 40037.1 (false then). A line whose day
// or period lies outside the school year or the time grid is refused, as
// the web take-over refuses such bookings, with a line in the message list
// that is shown at the end.
bool WebRaumDateiImport(std::string_view ordner);
