#pragma once
// CMinutenEinstellungen: the minute-timetable planning's values that travel
// with the data file ("AA30" columns 5 to 30): whether the saved file was
// in minute-timetable mode, a time of day and five minute values. The
// minute-timetable planning owns their meaning; until it exists this record
// holds them so that a file keeps them from read to save.

#include <array>
#include <cstdint>

struct CMinutenEinstellungen {
    // The working mode of the saved file was the minute timetable; cleared
    // before every file is read.
    bool m_bMinutenModus = false;
    // A time of day, in minutes.
    std::uint16_t m_nUhrzeit = 0;
    // Five minute values; their defaults when the file leaves them blank.
    static constexpr std::array<std::uint16_t, 5> kMinutenStandard{0, 1, 4, 1, 0};
    std::array<std::uint16_t, 5> m_aMinuten = kMinutenStandard;
};

// The one record of the program.
CMinutenEinstellungen& TheMinutenEinstellungen();
