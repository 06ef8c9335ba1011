#pragma once
// The lesson proposal for a teacher: every coupling line with an open
// (placeholder) teacher of every lesson the teacher does not take part in,
// marked when it fits the teacher's teamwork; and the take-over of the
// teacher into the chosen line.

#include <string>
#include <vector>

class CAbt;
class CLe;
class CUnt;

struct CUntVorschlagEintrag {
    CUnt* pUnt = nullptr;  // not owned
    int nZeile = 0;        // coupling line, from 0
    bool bG = false;       // "g": the lesson's teachers are those of a team lesson of the teacher
    bool bS = false;       // "s": the teacher teaches in teams more than 8 weekly periods

    // "g", "s" or "n".
    [[nodiscard]] char Marke() const { return bG ? 'g' : bS ? 's' : 'n'; }
};

// The proposals for the teacher (none without one): with `nurLehrbef` only
// the lines the teacher is qualified for, with a department only lessons
// whose first class belongs to it.
std::vector<CUntVorschlagEintrag> UntVorschlaege(CLe* le, bool nurLehrbef, const CAbt* abt);
// The short names of the line's classes joined by ",".
std::string UntVorschlagKlassen(const CUntVorschlagEintrag& eintrag);
// The teacher teaches a lesson with one of the line's classes.
bool UntVorschlagHatKlasse(const CUntVorschlagEintrag& eintrag, const CLe* le);
// The teacher takes the line's teacher text. Refused (false) by the edit
// guard or the lesson's edit right.
bool UntVorschlagUebernehmen(const CUntVorschlagEintrag& eintrag, const CLe* le);
