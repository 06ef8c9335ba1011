#pragma once
// What the partial band optimisation's two parameter dialogs compute,
// without widgets: the counts over the candidate courses, the selection
// bit of the courses' lessons over a row range, the cleaning and the OK of
// the band take-over, and taking the marked bands into the selection.

#include <string>
#include <vector>

class CFensterTeilOpt;
class CKurs;

// The count texts of the parameter dialog.
struct STeilOptZaehler {
    int kurse = 0;          // candidate courses
    int selektiert = 0;     // with the lesson's selection bit
    int erforderlich = 0;   // bands at least
    int gruppenSumme = 0;   // students per parallel group, summed over the selected courses
    int studenten = 0;      // students of the grade
    // " %.f%% (%d/%d)" of the average occupancy, or " 0".
    [[nodiscard]] std::string BelegungText() const;
};

// With `erforderlichNeu` the required bands and the group sum are computed
// afresh; otherwise they are taken from `vorher`.
[[nodiscard]] STeilOptZaehler TeilOptZaehlen(const CFensterTeilOpt& fenster, bool erforderlichNeu,
                                             const STeilOptZaehler& vorher);

// The course's lesson carries the selection bit.
[[nodiscard]] bool IstTeilOptAuswahl(const CKurs& kurs);
// Ways of changing the selection bit of a row range.
enum class ETeilOptAuswahl {
    Geklickt,   // the opposite of the clicked (first) row's state for all
    Leertaste,  // all get it when any lacks it, else all lose it
    Punkt,      // all lose it
};
void TeilOptAuswahlAendern(const std::vector<CKurs*>& zeilen, ETeilOptAuswahl art);

// Opening the take-over dialog: bands without courses and, with a grade,
// bands without it leave the band list.
void TeilOptBaenderBereinigen(CFensterTeilOpt& fenster);
// OK of the take-over dialog with the selection of each band row: marks
// the selected bands and counts them. A course in two selected bands stops
// the walk (the marks so far stay): false with the course's subject.
bool TeilOptBaenderMarkieren(CFensterTeilOpt& fenster, const std::vector<bool>& gewaehlt, std::string& doppelterKurs);
// After the take-over dialog's OK: the courses of bands taken over before
// leave the selection, those of the marked bands join it fixed in their
// band, the marked bands' names are kept. The number of bands to form: at
// least the number taken over.
int TeilOptBaenderUebernehmen(CFensterTeilOpt& fenster, int baender);
