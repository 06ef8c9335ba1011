#pragma once
// The columns (from 1) of the element kinds' lines in the DIF/ASCII text
// files. The writers put the columns in this order; the readers take them by
// these positions, so that a record written reads back into the same
// members. Column 1 is the short name and column 2 the long name in every
// file of an element kind.

namespace difelement {

inline constexpr int kName = 1;
inline constexpr int kLangname = 2;

}  // namespace difelement

// A subject's line of "KVU006.TXT".
namespace diffa {

inline constexpr int kMerkmal1 = 3;         // statistics code
inline constexpr int kRaum = 4;             // subject room
inline constexpr int kFlags = 5;            // flag letters
// 6 stays empty.
inline constexpr int kWochenMin = 7;
inline constexpr int kWochenMax = 8;
inline constexpr int kNachmittagMin = 9;
inline constexpr int kNachmittagMax = 10;
inline constexpr int kFolgeKla = 11;        // subject-sequence code for classes
inline constexpr int kFolgeLe = 12;         // subject-sequence code for teachers
inline constexpr int kFachgruppe = 13;
inline constexpr int kFaktorText = 14;
inline constexpr int kFaktor = 15;          // written only: the factor as a decimal
inline constexpr int kText = 16;
inline constexpr int kBeschreibung = 17;
inline constexpr int kVordergrund = 18;     // own text colour (with kHintergrund a pair)
inline constexpr int kHintergrund = 19;
inline constexpr int kMerkmal2 = 20;        // second statistics code
inline constexpr int kAlias = 21;

}  // namespace diffa

// A class's (and a student's) line of "KVU003.TXT".
namespace difkla {

inline constexpr int kMerkmal1 = 3;         // statistics code
inline constexpr int kRaum = 4;             // home room
inline constexpr int kFlags = 5;            // flag letters
// 6 stays empty.
inline constexpr int kStdProTagMin = 7;
inline constexpr int kStdProTagMax = 8;
inline constexpr int kMittagMin = 9;
inline constexpr int kMittagMax = 10;
inline constexpr int kHfFolgeMax = 11;
inline constexpr int kHfTagMax = 12;
inline constexpr int kKlGruppe = 13;
inline constexpr int kJahrgang = 14;
inline constexpr int kAbteilung = 15;
inline constexpr int kFaktorText = 16;
inline constexpr int kWeiblich = 17;
inline constexpr int kMaennlich = 18;
inline constexpr int kStTafel = 19;         // curriculum
inline constexpr int kVon = 20;
inline constexpr int kBis = 21;
inline constexpr int kText = 22;
inline constexpr int kBeschreibung = 23;
inline constexpr int kVordergrund = 24;     // own text colour (with kHintergrund a pair)
inline constexpr int kHintergrund = 25;
inline constexpr int kMerkmal2 = 26;        // second statistics code
inline constexpr int kVorjahr = 27;         // the class's name in the previous year
inline constexpr int kFaktor = 28;          // written only: the factor as a decimal
inline constexpr int kAlias = 29;

}  // namespace difkla

// A room's line of "KVU005.TXT".
namespace difraum {

inline constexpr int kRaum = 3;             // alternative room
inline constexpr int kFlags = 4;            // flag letters
// 5 stays empty.
inline constexpr int kDisloz = 6;           // dislocation code
inline constexpr int kGewicht = 7;
inline constexpr int kKapazitaet = 8;
inline constexpr int kAbteilung = 9;
inline constexpr int kGang1 = 10;
inline constexpr int kGang2 = 11;
inline constexpr int kText = 12;
inline constexpr int kBeschreibung = 13;
inline constexpr int kVordergrund = 14;     // own text colour (with kHintergrund a pair)
inline constexpr int kHintergrund = 15;
inline constexpr int kMerkmal1 = 16;        // statistics code
inline constexpr int kMerkmal2 = 17;        // second statistics code

}  // namespace difraum
