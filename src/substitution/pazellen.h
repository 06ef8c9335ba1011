#pragma once
// What a cell of the break-supervision window shows: its text and its
// background. Corridor view: the supervision's minutes or teacher, coloured
// by the rating of that teacher; in date planning the week's supervision
// substitutions over it. Teacher view: the teacher's supervision text, the
// lesson and the blocked colour.

#include <cstdint>
#include <optional>
#include <string>

#include "grid/gridcodes.h"

class CGang;
class CLe;
class CPaDaten;

// The colours of the grid (0x00BBGGRR); these are their defaults.
struct CPaFarben {
    static constexpr std::uint32_t kGrau = 14474460;  // every cell before it is drawn

    std::uint32_t weiss = grid::Rgb(255, 255, 255);
    std::uint32_t ohneUnterricht = grid::Rgb(255, 255, 150);  // no lesson next to the break
    std::uint32_t unmoeglich = grid::Rgb(255, 150, 150);      // an impossible assignment
    std::uint32_t unterricht = grid::Rgb(190, 240, 190);      // teacher view: a lesson in the period
    std::uint32_t gesperrt = grid::Rgb(255, 110, 110);        // teacher view: a blocked slot
};

struct CPaZellBild {
    std::string text;
    std::uint32_t farbe = CPaFarben::kGrau;
};

// The corridor's supervision `index` in the corridor view. With the minutes
// display on its minutes on white; otherwise its teacher (long name with
// the long-names option, "???" without teacher), rated as assigned: white
// with a lesson before or after the break, the colour for a missing lesson
// without, the colour for an impossible assignment at 999999 and more. The
// rating loads the supervision into the working supervision.
[[nodiscard]] CPaZellBild PaGangZelle(CPaDaten& daten, CGang& gang, int index);
// Date planning, corridor view: the text of the corridor's supervision
// substitution at weekday `tag` of the planning week and break `pause`:
// "!--" for one marked as having no substitute, else the substitute or
// "???". None without a substitution.
[[nodiscard]] std::optional<std::string> PaGangVertretungText(const CGang& gang, int tag, int pause, bool lang);
// The teacher view's cell at weekday and break: the teacher's supervision
// text (with the date in date planning); the blocked colour when the
// break's slot is blocked for the teacher, else the lesson colour when the
// teacher teaches in the period of the break's number, else white with a
// text and grey without.
[[nodiscard]] CPaZellBild PaLehrerZelle(const CPaDaten& daten, const CLe& lehrer, int tag, int pause);
