#pragma once
// The command "Stundenplan löschen" (befehl::kStpLoeschen): it removes the placements of
// the lessons, that is the whole timetable, while the lessons stay. Its
// dialog offers two restrictions, keep the fixed periods and only the
// ignored lessons; the choices are remembered for the rest of the program
// run (not stored).

#include <functional>

class StpLoeschenOptionen {
public:
    // The access right and the database action of the deletion.
    static constexpr int kRecht = 237;

    // The dialog gets the choices to show and changes them; true for OK.
    using Dialog = std::function<bool(StpLoeschenOptionen& wahl)>;

    // The screen is brought up to date, the dialog runs with the remembered
    // choices; on OK, when the database allows action 237, the choices are
    // remembered, the placements removed, the timetable marked changed and
    // the document modified. The access right is reset and the start
    // windows open again in every case. True when the deletion ran.
    bool OnStundenplanLoeschen(const Dialog& dialog);

    int m_nFixBleibt = 0;      // 1: fixed lessons are skipped, fixed placements stay
    int m_nNurIgnorierte = 0;  // 1: only lessons marked ignored lose their placements
};

// The choices of the program run, both 0 at start.
StpLoeschenOptionen& TheStpLoeschenOptionen();
