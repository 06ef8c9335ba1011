#pragma once
// The optimisation controller's program-wide state that the model reads and
// keeps: its run state and, for each of its three stages, the counts of the
// last run with two running values that follow them. The controller itself
// lives in a higher layer and sets these values.

#include <array>
#include <cstdint>

struct COptStufe {
    std::array<std::int32_t, 2> m_anAktuell{};  // the counts of the last run
    std::array<std::int32_t, 2> m_anLaufend{};  // the running values
    bool m_bReset = false;
};

struct COptSteuerung {
    // Not 0 while the optimisation is set up or runs.
    std::uint8_t m_nLaufZustand = 0;
    std::array<COptStufe, 3> m_aStufen{};
    std::int32_t m_nWert = 0;  // a further controller value, cleared by the reset
    // Change word: 0x01 an hour of a lesson was entered into or taken out
    // of the timetable.
    std::uint8_t m_nAenderung = 0;
};

// The controller's state.
COptSteuerung& TheOptSteuerung();

// Every running value v becomes (3 * v + its current count) / 4.
void OptStatsAverage();
// The reset flags become 1, the further value 0, and every running value
// 10 times its current count.
void OptStatsReset();
