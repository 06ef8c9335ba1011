#pragma once
// The option letters of a timetable format that the cells, their filling
// and their field texts test: each letter is one bit of one of the
// format's flag bytes.

#include <cstdint>

#include "timetable/stp.h"

struct CStpOption {
    int byte;
    std::uint8_t bit;
};

namespace stpoption {
inline constexpr CStpOption kMinutKollision{0, 0x10};  // C: minute timetable, lessons that collide apart
inline constexpr CStpOption kGeteilt{0, 0x20};         // o: colliding lessons get a part of their own
inline constexpr CStpOption kNachGueltigkeit{0, 0x40}; // Y: lessons sorted by the first day of validity
inline constexpr CStpOption kGanzeMinutZelle{0, 0x80}; // 7: minute timetable, same start not separated
inline constexpr CStpOption kDoppelEinzeln{1, 0x10};   // D: double periods drawn like single periods
inline constexpr CStpOption kMarkierte{2, 0x08};       // some lesson of the timetable is marked
inline constexpr CStpOption kLeereZeilen{2, 0x10};     // J: empty rows are not printed
inline constexpr CStpOption kKeinPunkt{2, 0x20};       // j: couplings not marked with "."
inline constexpr CStpOption kFixStern{2, 0x40};        // P: fixed lessons marked with "*"
inline constexpr CStpOption kTrennlinie{3, 0x40};      // t: separator between morning and afternoon
inline constexpr CStpOption kVergleich{3, 0x10};       // the timetable comparison is on
inline constexpr CStpOption kVertretungFilter{5, 0x01}; // h: overviews restricted in substitution planning
inline constexpr CStpOption kKlassenZusammen{5, 0x40};  // n: the classes of a lesson as one set
}  // namespace stpoption

inline bool HatStpOption(const CStp& stp, CStpOption option)
{
    return (stp.m_aFlags[static_cast<std::size_t>(option.byte)] & option.bit) != 0;
}

inline void SetStpOption(CStp& stp, CStpOption option, bool an)
{
    std::uint8_t& byte = stp.m_aFlags[static_cast<std::size_t>(option.byte)];
    byte = static_cast<std::uint8_t>(an ? (byte | option.bit) : (byte & ~option.bit));
}
