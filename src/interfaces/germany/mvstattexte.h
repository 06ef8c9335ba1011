#pragma once
// The settings section, the window key and the text numbers of the MV
// statistics exchange.

namespace mvstat {

inline constexpr const char* kSektion = "MVStat";
// The key of the diagnosis window of the export's problems.
inline constexpr int kDiagSchluessel = 77;

// Lines 1 to 5: the texts of the result codes 1 to 5; line 6 any other.
inline constexpr int kErgebnisTexte = 90630;
// Lines 1 to 4: the import headings of teachers, classes, students and
// subjects; 5 and 6: the export headings of the unit and student files.
inline constexpr int kUeberschriften = 90631;
// The problems of the export, one line each.
inline constexpr int kProblemTexte = 90632;
inline constexpr int kLehrerOhneId = 1;
inline constexpr int kKlasseOhneSchulart = 2;
inline constexpr int kKlasseOhneJahrgang = 3;
inline constexpr int kEinheitOhneKlassen = 4;
inline constexpr int kEinheitOhneFach = 5;
inline constexpr int kEinheitOhneArt = 6;
inline constexpr int kEinheitOhneStunden = 7;
inline constexpr int kSchuelerOhneId = 8;
// Line 1: the caption of the diagnosis window; 2 to 6: its headings.
inline constexpr int kDiagTexte = 90633;
// Lines 1 to 4: the import check boxes; 5 and 6: the export check boxes.
inline constexpr int kSchalterTexte = 90634;
// The column headings of the matching dialog: 1 "SBS_ID", 2 "Kurzname",
// 3 "Langname", 4 "Vorname", 5 "Titel", 6 "Name".
inline constexpr int kSpaltenTexte = 90635;

}  // namespace mvstat
