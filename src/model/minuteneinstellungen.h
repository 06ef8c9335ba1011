#pragma once
// CMinutenEinstellungen: the minute timetable's switch and the six values
// of its time grid, which travel with the data file ("AA30" columns 5 to
// 30) and are edited in the minute time-grid dialog. The minute timetable
// object (planning/minutstp.h) reads them from here.
//
// The record's columns in their order: column 7 the lesson length, then
// columns 12, 16, 20, 24 and 28 the walking time, the class pause, the
// class maximum pause, the teacher pause and the room pause (each minutes,
// written as hours and two minute digits).

#include <array>
#include <cstdint>

struct CMinutenEinstellungen {
    // The working mode is the minute timetable (the program-wide switch;
    // cleared before every file is read).
    bool m_bMinutenModus = false;

    // Minutes of one lesson, 0..60 (0: not set yet; the time grid's first
    // period gives it).
    std::uint16_t m_nStdLaenge = 0;
    // Minutes to reach a dislocated room, 0..24 (0: half the lesson length).
    std::uint16_t m_nWegezeit = 0;
    // Minimum pause of classes, 0..24.
    std::uint16_t m_nKlaPause = 1;
    // Longest pause of a class between lessons of the same half day, 0..120.
    std::uint16_t m_nKlaPauseMax = 4;
    // Minimum pauses of teachers and of rooms, 0..24.
    std::uint16_t m_nLePause = 1;
    std::uint16_t m_nRaumPause = 0;

    // The five values after the lesson length in the record's order, and
    // their values when the file leaves them blank.
    static constexpr std::array<std::uint16_t CMinutenEinstellungen::*, 5> kSatzWerte{
        &CMinutenEinstellungen::m_nWegezeit, &CMinutenEinstellungen::m_nKlaPause,
        &CMinutenEinstellungen::m_nKlaPauseMax, &CMinutenEinstellungen::m_nLePause,
        &CMinutenEinstellungen::m_nRaumPause};
    static constexpr std::array<std::uint16_t, 5> kSatzStandard{0, 1, 4, 1, 0};

    // Ranges of the values (the time-grid dialog clamps into them).
    static constexpr int kStdLaengeMax = 60;
    static constexpr int kPauseMax = 24;
    static constexpr int kKlaPauseMaxMax = 120;
};

// The one record of the program.
CMinutenEinstellungen& TheMinutenEinstellungen();
