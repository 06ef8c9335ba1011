#pragma once
// What a timetable layout keeps while lessons are dragged in its window:
// the drag and edit-refused flags, the dragged lesson with its source and
// target slot and source cell, the hidden planning grid that marks the
// targets and performs the move, and the mouse offset to the source cell.

#include <cstdint>
#include <memory>

#include "planning/minutpdlg.h"
#include "planning/pdlgstp.h"

class CStpLayout;
class CStpZelle;
class CUnt;

struct CStpZiehZustand {
    // Drop effects.
    static constexpr int kKeine = 0;
    static constexpr int kKopie = 1;
    static constexpr int kVerschieben = 2;
    static constexpr int kVerknuepfen = 4;
    // A drop acts only this long after the drag start (ms).
    static constexpr std::int64_t kMindestDauer = 799;
    // The drag starts after the button stayed pressed this long (ms).
    static constexpr int kZiehVerzoegerung = 800;

    bool bZiehen = false;               // a drag this view accepted is under way
    int nVonStunde = 0;                 // source slot (0: the lesson is not placed)
    int nNachStunde = 0;                // slot under the mouse at the last drag-over
    CUnt* pUnt = nullptr;               // the dragged lesson
    CStpZelle* pQuellZelle = nullptr;   // the cell the drag started in
    std::unique_ptr<CPDlgFenster> pFenster;
    std::unique_ptr<CPDlgStp> pGrid;
    std::unique_ptr<CPDlgMinut> pMinutGrid;  // minute timetable only
    int nOffsetX = 0;                   // mouse to the source cell's top left (device units)
    int nOffsetY = 0;
    int nOffsetLogX = 0;                // ... in logical units
    int nOffsetLogY = 0;
    int nAblageTag = 0;                 // minute timetable: day and minute under the mouse
    int nAblageMinute = 0;
    int nQuellTag = 0;                  // minute timetable: day, first minute and length
    int nQuellMinute = 0;               // of the placement dragged from (0: none)
    int nQuellLaenge = 0;
};

// The drag clock: milliseconds of a steady clock.
std::int64_t StpZiehUhr();
// The time of the last drag start in milliseconds, and the layout whose
// view owns the drag image.
std::int64_t& StpZiehStartZeit();
CStpLayout*& StpZiehBildLayout();
