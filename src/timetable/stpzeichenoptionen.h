#pragma once
// The option bits of a timetable format that its drawing reads (letters of
// the format records; flag byte and bit through StpFlagBit).

#include <cstdint>

#include "timetable/stp.h"

namespace stpopt {
inline constexpr std::uint32_t kAenderungFett = StpFlagBit(1, 6);        // 'e' changed cells bold
inline constexpr std::uint32_t kAenderungKursiv = StpFlagBit(1, 7);      // 'F' changed cells italic
inline constexpr std::uint32_t kAenderungAusruf = StpFlagBit(2, 0);      // 'f' changed texts between "!"
inline constexpr std::uint32_t kAenderungUnterstr = StpFlagBit(2, 1);    // 'G' changed cells underlined
inline constexpr std::uint32_t kSchwarzWeiss = StpFlagBit(2, 2);         // 'g' printed in black and white
inline constexpr std::uint32_t kOhnePunkt = StpFlagBit(2, 5);            // 'j' no "." after a shared period
inline constexpr std::uint32_t kOhneAbsenzGrund = StpFlagBit(3, 2);      // 'y' absence texts without reason
inline constexpr std::uint32_t kOhneAbsenz = StpFlagBit(3, 3);           // '0' no absence texts over the days
inline constexpr std::uint32_t kZeitEineZeile = StpFlagBit(3, 5);        // period times "begin-end" in one line
inline constexpr std::uint32_t kNurKurzname = StpFlagBit(4, 1);          // 'K' element headings: short name only
inline constexpr std::uint32_t kNurLangname = StpFlagBit(4, 2);          // 'L' element headings: long name only
inline constexpr std::uint32_t kWochentagZeile = StpFlagBit(4, 3);       // 'T' weekday line over the week hours
inline constexpr std::uint32_t kStundeMitBeginn = StpFlagBit(4, 4);      // 'w' week hour " / begin"
inline constexpr std::uint32_t kStundeMitZeiten = StpFlagBit(4, 5);      // 'x' week hour as day and times
inline constexpr std::uint32_t kStundeAlsBeginn = StpFlagBit(4, 6);      // 'b' week hour as begin time
inline constexpr std::uint32_t kTagMitDatum = StpFlagBit(4, 7);          // 'c' weekday with its date
inline constexpr std::uint32_t kWochenKopf = StpFlagBit(5, 1);           // 'W' second heading line of the week layout
inline constexpr std::uint32_t kKalenderwoche = StpFlagBit(5, 2);        // 'k' calendar weeks
inline constexpr std::uint32_t kEckeDatum = StpFlagBit(7, 2);            // 'd' dates in the week layout's corner
// Option 'Q': flag byte 6 as a whole.
[[nodiscard]] inline bool NamenFlag(const CStp& stp) { return stp.m_aFlags[6] != 0; }
}  // namespace stpopt
