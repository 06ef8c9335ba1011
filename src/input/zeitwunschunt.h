#pragma once
// The time requests of a lesson's elements: the combined requests of its
// teachers, classes, subjects and planned rooms (the lower non-zero code
// wins), and the rows of the detail pane that show, for one day, which
// element a combined value comes from.

#include <cstdint>
#include <string>
#include <vector>

#include "base/tageswerte.h"
#include "base/zeitwunscharray.h"

class CElement;
class CUnt;
struct CZwRaster;

// The elements of a lesson by group: teachers, classes, subjects and one
// entry per coupling line for its planned room (null where a line has none).
struct SZwUntElemente {
    std::vector<CElement*> lehrer;
    std::vector<CElement*> klassen;
    std::vector<CElement*> faecher;
    std::vector<CElement*> raeume;
};
[[nodiscard]] SZwUntElemente ZwUntElemente(const CUnt& unt);

// The per-period requests of the lesson's teachers, classes, subjects and,
// unless `ohneRaeume`, planned rooms, combined with the lesson's own.
[[nodiscard]] CZeitwunschArray ZwKombiniereUnt(const CUnt& unt, bool ohneRaeume, int slots);
// The day requests of the lesson's classes, then its teachers, combined.
[[nodiscard]] CTagesWerte ZwKombiniereUntTage(const CUnt& unt, int tage);

// One row of the detail pane: its group heading (text number and line), the
// element's short name (or the lesson number), the code of each period of
// the day (index 1 .. W; -1 grey: the period does not exist that day), and
// the whole-day, morning and afternoon codes (-1 grey: no day requests).
struct SZwLupenZeile {
    int text = 0;
    int zeile = 1;
    std::string name;
    bool leer = false;  // a coupling line without a planned room
    std::vector<int> perioden;
    int tag = -1;
    int vormittag = -1;
    int nachmittag = -1;
};
// The rows for a day: teachers, classes, subjects, planned rooms, and last
// the lesson itself with its own requests.
[[nodiscard]] std::vector<SZwLupenZeile> ZwLupenZeilen(const CUnt& unt, int tag, const CZwRaster& raster);
