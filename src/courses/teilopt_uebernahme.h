#pragma once
// Taking the bands of the partial band optimisation into the model: every
// band that holds courses becomes a course band of the model and every
// student's choice is linked to the course the assignment chose.

class CFensterTeilOpt;

namespace teilopt {

inline constexpr int kUebernahmeOhneKurse = 2;  // no band holds a course: nothing written
inline constexpr int kFrageBaenderSpeichern = 10518;
inline constexpr int kHinweisBaender = 0xC0000;  // bands and course assignments changed

}  // namespace teilopt

// Asks 10518 and writes the bands and choices. Returns 2 when no band holds
// a course, the answer to 10518 when it is not Yes (nothing written), and
// IDYES after writing; the document is then marked modified.
int ApplyBands(CFensterTeilOpt& fenster);
