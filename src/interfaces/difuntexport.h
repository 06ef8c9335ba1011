#pragma once
// The lesson records of the DIF/ASCII export: "KVU002.TXT" (the columns of
// difuntfelder.h, one line per lesson, coupling line and class) and
// "KVU001.TXT" (one line per lesson, coupling line, class and placed
// period). Indexes beyond the lesson's arrays give empty fields or no
// record; a coupling line whose teacher index exceeds the teachers is left
// out.

class CUnt;
class IDifDatei;

void WriteDifUnterricht(IDifDatei& datei, CUnt& unt);
// Nothing for a lesson ignored in the timetable.
void WriteDifStundenplan(IDifDatei& datei, CUnt& unt);
