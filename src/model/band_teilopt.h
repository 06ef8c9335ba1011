#pragma once
// CTeilOptKurs: what the band planning keeps per course while it prepares
// bands: a lock byte per band number, the record flags, the band the course
// stands in and the band taken over from the model that brought it in.

#include <cstdint>
#include <vector>

class CKursBand;

struct CTeilOptKurs {
    // m_nFlags bits.
    static constexpr std::uint8_t kErsterKurs = 0x01;      // the first course of its lesson
    static constexpr std::uint8_t kMehrereKlassen = 0x04;  // attended by students of other grades
    static constexpr std::uint8_t kAusBand = 0x08;         // came in from a band taken over
    static constexpr std::uint8_t kBandGueltig = 0x80;     // fixed in its band

    // Back to the state of a new record (the lock bytes stay sized).
    void Reset();

    std::vector<std::uint8_t> m_aSperren;  // bit 0 per band number: locked for that band
    std::uint8_t m_nFlags = 0;
    std::uint8_t m_nBand = 0;                    // band number, 0 = none
    std::int32_t m_nPosition = -1;               // index among the selected courses
    std::int32_t m_nKurseDerUnt = 0;             // courses sharing the course's lesson
    CKursBand* m_pBand = nullptr;                // the band it is in; not owned
    CKursBand* m_pUebernahmeBand = nullptr;      // the band taken over that brought it; not owned
};
