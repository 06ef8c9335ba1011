#pragma once
// The clock times and lengths of the periods of the active time grid, as the
// interface files write them. Irish schools keep times per day: for the
// country code IE they come from the day's own slot of the grid.

#include <cstdint>

// Start and end of a period as hours and minutes.
struct StundenZeit {
    std::uint16_t vonStunde = 0;
    std::uint16_t vonMinute = 0;
    std::uint16_t bisStunde = 0;
    std::uint16_t bisMinute = 0;

    friend bool operator==(const StundenZeit&, const StundenZeit&) = default;
};

// The times of period definition `periode`; all 0 when there is none.
StundenZeit GetStundenDefZeit(int periode);
// The times of period `periode` on day `tag`: the period definition's, or
// for IE those of the day's slot (all 0 when the day has none).
StundenZeit GetStundenZeit(int tag, int periode);
// The length in minutes of period `periode` on day `tag`, by the same rule.
int GetStundenWert(int tag, int periode);
