#pragma once
// Columns of the header settings records "AA51" to "AA53" (0-based).

namespace kopf {

// "AA51" periods 1-25, "AA52" periods 26-50: ten characters per period.
inline constexpr int kZeitenSatz1 = 51;
inline constexpr int kZeitenSatz2 = 52;
inline constexpr int kBreiteZeiten = 254;
inline constexpr int kZeitenAb = 4;
inline constexpr int kZeitenGruppe = 10;
inline constexpr int kZeitenJeSatz = 25;

// "AA53": the backup and the school's country and region.
inline constexpr int kSchulSatz = 53;
inline constexpr int kBreiteAA53 = 427;
inline constexpr int kSicherungsZahl = 14;      // 2
inline constexpr int kSicherungsIntervall = 16;  // 3
inline constexpr int kLandKz = 19;               // 2
inline constexpr int kRegionKz = 21;             // 5
inline constexpr int kSchulart = 26;             // 10
inline constexpr int kSchulNummer = 36;          // 10
inline constexpr int kSchulKzBreite = 10;
// Header layouts below 4 hold the school type in 5 characters and the
// school number from column 31.
inline constexpr int kSchulLayoutNeu = 4;
inline constexpr int kAltSchulartBreite = 5;
inline constexpr int kAltSchulNummer = 31;

// "AA58": the clock times and the two further texts of every period.
inline constexpr int kPeriodenSatz = 58;
inline constexpr int kBreiteAA58 = 1010;
inline constexpr int kKommaAA58 = 10;

}  // namespace kopf
