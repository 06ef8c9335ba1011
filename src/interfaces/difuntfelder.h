#pragma once
// The columns (from 1) of a line of the DIF/ASCII lesson file "KVU002.TXT":
// one line per lesson, coupling line and class. The import and the export
// of the file take the positions from this one list, so that a lesson
// written reads back into the same members.

namespace difunt {

inline constexpr int kNummer = 1;            // lesson number
inline constexpr int kStunden = 2;           // weekly periods ("2.5" with a half period)
inline constexpr int kKlaStunden = 3;        // weekly periods counted for the line's class
inline constexpr int kLeStunden = 4;         // weekly periods counted for the line's teacher
inline constexpr int kKlasse = 5;
inline constexpr int kLehrer = 6;
inline constexpr int kFach = 7;
inline constexpr int kRaum = 8;              // planned room of the room row
inline constexpr int kStatistik = 9;         // the lesson's code character
inline constexpr int kSchueler = 10;         // students of the line
inline constexpr int kWert = 11;             // value of the line's teacher
inline constexpr int kGruppe = 12;           // lesson group
inline constexpr int kZeilenText = 13;       // text of the coupling line
inline constexpr int kZeilenWertCode = 14;   // value code of the coupling line
inline constexpr int kVon = 15;
inline constexpr int kBis = 16;
inline constexpr int kJahresWert = 17;       // yearly total of the line's teacher
inline constexpr int kText = 18;             // text of the lesson
inline constexpr int kKlaZeichen = 19;       // the lesson's character for the line's class
inline constexpr int kWunschRaum = 20;       // wanted room of the room row
inline constexpr int kBeschreibung = 21;
inline constexpr int kVordergrund = 22;      // own text colour (with kHintergrund a pair)
inline constexpr int kHintergrund = 23;
inline constexpr int kFlags = 24;            // flag letters
inline constexpr int kFolgeKla = 25;         // subject-sequence code for classes
inline constexpr int kFolgeLe = 26;          // subject-sequence code for teachers
inline constexpr int kKollision = 27;        // class-collision code
inline constexpr int kDoppelMin = 28;
inline constexpr int kDoppelMax = 29;
inline constexpr int kBlock1 = 30;           // first block length
inline constexpr int kRaumStunden = 31;
inline constexpr int kPrioritaet = 32;
inline constexpr int kZeilenCode = 33;       // code character of the coupling line
inline constexpr int kSchueler1 = 34;        // first student count of the line
inline constexpr int kSchueler2 = 35;        // second student count of the line
inline constexpr int kWertCode = 36;         // value code of the lesson
inline constexpr int kBlock2 = 37;
inline constexpr int kBlock3 = 38;
inline constexpr int kZeilenText2 = 39;      // second text of the coupling line
inline constexpr int kZeilenWert = 40;       // value of the coupling line in 1/100000
inline constexpr int kZeilenWertDezimal = 41;  // the same as a decimal

}  // namespace difunt
