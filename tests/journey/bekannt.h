#pragma once
// The faults the journey finds today, by window and kind of finding, with
// the point of issue 51 whose mend removes them. A test whose findings are
// all listed here is skipped with them; a listed fault no longer found
// fails its test, so that the row goes when its mend comes.

#include <array>
#include <string_view>

#include "journey/pruefungen.h"

struct SBekannt {
    std::string_view fenster;  // the window's name (rundgang.h)
    std::string_view art;      // befund::k...
    int punkt;                 // the point
};

// clang-format off
inline constexpr std::array kBekannt{
    // 1: timetable cells show the slot's times, not the lesson
    // 2: the header covers the first row, or is not shown
    // 3: the total diagnosis shows no rows and zero totals; "Aktualisieren"
    // takes the header away
    // 4: no undo
    // 5: text numbers and a blank button
    // 6: Unterricht > Klassen is grey
    // 7: windows smaller than their layout, a blank tab and empty pages, the
    // main window's title after the planning dialog
    SBekannt{"einstellungen_diverse", befund::kLeer, 7},
    // 8: the save dialog's title, proposed name and folder
    // 9: every class has more hours than slots
};
// clang-format on
