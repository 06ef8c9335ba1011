#pragma once
// The lesson records of the data file on the reader's and the writer's
// side: the lesson created from its head record "0U", the sub-records that
// apply to the lesson being read, and the writer of one lesson's group (or,
// with two or more periods, of the copies of one period table).

#include <string_view>

class CAsciZeilen;
class CUnt;
class IPeriodenDatei;
struct CUntPerioden;

// A new lesson from its "0U" head record, appended to the lesson list and
// made the lesson being read; no element stays current. Returns the lesson.
CUnt* ReadUntKopf(std::string_view line);

// Applies "UN", "US", "UT", "UZ", "Uf", "Uk", "Ul", "Ur", "Us" or "Uz" to
// the lesson being read (passed over without one). False when the tag is
// none of them.
bool ReadUntSubRecord(std::string_view line);

// The records of lesson `index` of a pass over `anzahl` lessons, with the
// period index of a period copy (-1 for the lesson list's lessons). A
// deleted lesson or one without number is left out, unless it is the last
// of the pass and nothing was written yet, so that every file holds a
// lesson; a left-out lesson lets its students go. Raises the counter
// block's highest lesson number. The old format writes nothing here.
void WriteUntRecords(CUnt& unt, int index, int anzahl, int periode, CAsciZeilen& zeilen);

// The copies of one period table: each period's copy that is not deleted
// writes its group into the line list of its period, then the line "0pU"
// follows and the period manager places the lists with the lesson tags.
void WriteUntPerioden(CUntPerioden& tabelle, int index, int anzahl, CAsciZeilen& zeilen, IPeriodenDatei& perioden);
