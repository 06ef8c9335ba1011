#pragma once
// Columns of the header settings records "AA30" and "AA51" to "AA61"
// (0-based).

#include <array>

namespace kopf {

// "AA30": working mode, minute timetable and substitution settings.
inline constexpr int kModusSatz = 30;
inline constexpr int kBreiteAA30 = 253;
inline constexpr int kModus = 5;                 // '0', '1' minute timetable, '2' substitution planning
inline constexpr int kStdLaenge = 7;             // 4: the minute timetable's lesson length
inline constexpr int kStdLaengeBreite = 4;
// walking time, class pause, class maximum pause, teacher pause, room pause
inline constexpr std::array<int, 5> kMinutenSpalten{12, 16, 20, 24, 28};  // 3 each
inline constexpr int kMinutenBreite = 3;
inline constexpr int kPausenaufsichten = 32;     // flags
inline constexpr int kStundenMinuten = 33;
inline constexpr int kBetreuungenHalb = 36;
inline constexpr int kDbSchalter = 37;
inline constexpr int kEntfallMitGrund = 38;
inline constexpr int kOption6 = 39;              // bit 6 of the planning options
inline constexpr int kOption7 = 40;              // bit 7
inline constexpr int kZaehleVertretungen = 41;   // digits 41 .. 47
inline constexpr int kZaehleSondereinsaetze = 42;
inline constexpr int kZaehleFreisetzungen = 43;
inline constexpr int kZaehleEntfaelle = 44;
inline constexpr int kZaehleWerte = 45;
inline constexpr int kPausenEinstellungen = 46;
inline constexpr int kZaehleBezahlte = 47;
inline constexpr int kOption2Bit6 = 48;          // bit 6 of the second option byte
inline constexpr int kOption4 = 49;              // bits 4, 3, 5 of the planning options
inline constexpr int kOption3 = 50;
inline constexpr int kOption5 = 51;
inline constexpr int kKommaAA30 = 53;
inline constexpr int kFelderAA30 = 52;           // the reader takes the fields from here
inline constexpr int kProzentMin = 30;
inline constexpr int kProzentMax = 300;
inline constexpr int kGrenzeMax = 9999;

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
// Columns 4 to 11: the bits of the first value-calculation option byte;
// column 12: bit 0x01 of the second.
inline constexpr int kWertOptionen = 4;
inline constexpr std::array<unsigned, 8> kWertOptionBits{0x01, 0x02, 0x04, 0x08, 0x20, 0x10, 0x40, 0x80};
inline constexpr int kWertOption2 = 12;
inline constexpr int kSicherungsFlag = 13;       // 'b' backup on, 'a' off
inline constexpr int kKommaAA53 = 47;
inline constexpr int kFelderAA53 = 46;           // the reader takes the fields from here

// "AA54": thirteen substitution digits in columns 5 to 19 (5 and 6 hold
// the same value, as do 7 and 8).
inline constexpr int kZiffernSatz = 54;
inline constexpr int kBreiteAA54 = 20;
inline constexpr int kZiffernAb = 5;

// "AA55" the Info values (with profile 1 in older files), "AA56" course planning
// selection: comma fields from column 9.
inline constexpr int kInfoSatz = 55;
inline constexpr int kKursSatz = 56;
inline constexpr int kBreiteAA55 = 389;
inline constexpr int kKommaAA55 = 9;
// The first file version whose "AA55" leaves the profiles to "AA57"/"AA59".
inline constexpr int kInfoProfilVersion = 2006;

// "AA57" monitor profiles and "AA59" static profiles: the number at column 5, the state
// at column 8, comma fields from column 15 (read from column 14).
inline constexpr int kZeitplanSatz = 57;
inline constexpr int kProfilSatz = 59;
inline constexpr int kBreiteAA57 = 395;
inline constexpr int kEintragNr = 5;
inline constexpr int kEintragZustand = 8;
inline constexpr int kEintragZeichen = 9;        // "AA57" only
inline constexpr int kKommaEintrag = 15;
inline constexpr int kFelderEintrag = 14;

// "AA60": a number of the database layer; "AA61": a text of the settings
// object.
inline constexpr int kDbSatz = 60;
inline constexpr int kBreiteAA60 = 615;
inline constexpr int kKommaAA60 = 15;
inline constexpr int kTextSatz = 61;
inline constexpr int kBreiteAA61 = 610;
inline constexpr int kKommaAA61 = 10;
inline constexpr int kFelderAA61 = 9;

// "AA58": the clock times and the two further texts of every period.
inline constexpr int kPeriodenSatz = 58;
inline constexpr int kBreiteAA58 = 1010;
inline constexpr int kKommaAA58 = 10;

}  // namespace kopf
