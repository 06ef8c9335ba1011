#pragma once
// The lessons the E-Stat export counts for one line of a class's
// curriculum, and what the lesson dialog of the line shows of them: a
// detail row per subject group and per lesson entry, and the five sums
// (target and actual hours of students and teachers, number of groups).
// Hours are kept in 1/100000 and shown as hours.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

class CEStatKlassen;
class CKla;
class CSttFach;

// The teaching weeks of the year: key "wochen" of section "Schule" in
// "estat.ini" of the folder, 38 when missing. A value below 1 would divide
// by nothing in the sums; it counts as 38 as well.
inline constexpr int kEStatJahresWochen = 38;
[[nodiscard]] int EStatJahresWochen(const std::filesystem::path& ordner);

// Empties `gruppen` and enters, per subject the line names, the lessons
// of the class that the export counts (each lesson once, with its first
// matching coupling line) and their teachers with an E-Stat id.
void EStatSttUntSammeln(const CSttFach& zeile, const CKla& kla, CEStatKlassen& gruppen);

// One row of the detail grid: subject, lesson "no / line", teacher,
// classes, weekly hours, value, weeks.
struct SEStatSttUntZeile {
    std::array<std::string, 7> spalten;
    bool gruppe = false;  // a subject group's row (else a lesson entry's)
};

struct SEStatSttUntAnzeige {
    std::string fach;  // the line's subject name
    std::vector<SEStatSttUntZeile> zeilen;
    // S-Soll-Schule, L-Soll-Schule, S-Ist, L-Ist, UE-Ist.
    std::array<std::string, 5> summen;
};

// Computes the groups' weeks and values (each lesson entry keeps its own)
// and the rows and sums for `jahresWochen` weeks of the year.
[[nodiscard]] SEStatSttUntAnzeige EStatSttUntAnzeigen(const CSttFach& zeile, CEStatKlassen& gruppen, int jahresWochen);
