#pragma once
// The planner's hand edits of the partial optimisation's bands: putting
// courses into a band, taking them out, fixing them in their band and
// locking them for bands. Courses attended by students of other grades are
// left alone (message 10128, once per edit); courses of one lesson move,
// are fixed and locked together. After putting in or taking out, the
// students are assigned again.

#include <vector>

class CFensterTeilOpt;
class CKurs;

namespace teilopt {

inline constexpr int kMeldAndereJahrgaenge = 10128;

// The course stands in a band of the sub-area.
[[nodiscard]] int KursBand(const CKurs& kurs);
[[nodiscard]] bool IstFixiert(const CKurs& kurs);
[[nodiscard]] bool IstGesperrt(const CKurs& kurs, int band);
// The course is attended by students of other grades.
[[nodiscard]] bool HatAndereJahrgaenge(const CKurs& kurs);

// Moves the course into band `band` (0 takes it out of its band) without
// any test; its fixing goes, and when `sperreLoesen` its lock for the band.
void SetKursBand(CFensterTeilOpt& fenster, CKurs& kurs, int band, bool sperreLoesen);

// The course may go into the band: not attended by other grades, a band
// number from 1 to the number of bands.
[[nodiscard]] bool DarfInBand(const CFensterTeilOpt& fenster, const CKurs& kurs, int band);

}  // namespace teilopt

// Command 31030: the courses go into band `band`; true when any moved.
bool TeilOptKurseHinzufuegen(CFensterTeilOpt& fenster, const std::vector<CKurs*>& kurse, int band);
// Command 31031: the courses whose band lies in `vonBand`..`bisBand` leave it.
bool TeilOptKurseEntfernen(CFensterTeilOpt& fenster, const std::vector<CKurs*>& kurse, int vonBand, int bisBand);
// Command 31032: over the courses in a band of the range, the first decides:
// fixed ones are all released, otherwise all are fixed (the changed flag set).
bool TeilOptKurseFixieren(CFensterTeilOpt& fenster, const std::vector<CKurs*>& kurse, int vonBand, int bisBand);
// Command 31037: the cells of the courses and bands of the range other than
// a course's own band; the first decides: unlocked ones are all locked
// (the changed flag set), otherwise all are unlocked.
bool TeilOptKurseSperren(CFensterTeilOpt& fenster, const std::vector<CKurs*>& kurse, int vonBand, int bisBand);
// The bands other than its own, not locked for it, into which the course
// may go without more collisions, courses below minimum or courses above
// maximum. The course is back in its band with its flags afterwards and
// the students are assigned again.
std::vector<int> TeilOptGuenstigeBaender(CFensterTeilOpt& fenster, CKurs& kurs);
