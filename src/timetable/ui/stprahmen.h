#pragma once
// The timetable windows in their child frames: a format opens a new frame
// whose client is the timetable view of the format, and the main frame's
// timetable commands open the formats they stand for.

class CBefehlsWeg;

// Registers the client builder of the timetable frames and the opener of
// the formats.
void StpRahmenAnmelden();
// The main frame's commands that open timetable windows.
void StpBefehleRegistrieren(CBefehlsWeg& weg);
