#pragma once
// The absence header of the printed substitution day lists: for each day
// the lesson-free periods, the absent teachers, the absent classes and the
// blocked rooms, wrapped into lines of a computed width. The texts are
// built here without a list, so that the printed list and its HTML pages
// say the same.

#include <string>
#include <utility>
#include <vector>

class CKalTag;

namespace abskopf {

// What the header shows: the three groups and the reasons.
struct CAuswahl {
    bool lehrer = true;
    bool klassen = true;
    bool raeume = true;
    bool gruende = false;
    bool kompakt = false;  // the list's compact form: no ": " after the label
};

// One line of the header: the label column and the text column.
using CZeile = std::pair<std::string, std::string>;

// Characters per header line: the printable width divided by the average
// character width plus one, times 0.85 rounded down, minus 7; scaled by the
// header size in percent (a stored size outside 50..299 counts as 100);
// ten less with `schmaler`. Never below 1.
[[nodiscard]] int ZeichenProZeile(int breite, int zeichenBreite, int prozent, bool schmaler);

// The day's lesson-free periods: the periods as a range list in the
// labels of the time grid, " Std." and the day's reason for being free in
// brackets. Empty for a day without free periods.
[[nodiscard]] std::string FreieStunden(const CKalTag& tag);
// The label of that line, "Unterrichtsfrei".
[[nodiscard]] std::string FreieStundenLabel();

// The day has absences of teachers (not of a range), classes or rooms.
[[nodiscard]] bool TagHatAbsenzen(const CKalTag& tag);

// The lines of the absent teachers, classes and rooms of the day (the day's
// absence days are sorted first), each group from its label, items
// separated by ", " and wrapped at `zeichen` characters.
[[nodiscard]] std::vector<CZeile> AbsenzZeilen(CKalTag& tag, const CAuswahl& auswahl, int zeichen);

}  // namespace abskopf
