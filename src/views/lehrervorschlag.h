#pragma once
// The teacher proposal for one teacher position of a lesson: every teacher
// with its target and actual value, those with the most free capacity
// first, the lesson's own teachers pushed back; and the take-over of the
// chosen teacher into the lesson.

#include <vector>

#include "model/levorschlagoptionen.h"
#include "values/levorschlageintrag.h"

class CLe;
class CUnt;

// The open teacher-proposal view of the lesson windows: it computes its
// proposals again for the program's current lesson and teacher position.
class ILeVorschlagSicht {
public:
    virtual ~ILeVorschlagSicht() = default;
    virtual void Aktualisieren() = 0;
};


// The teachers proposed for coupling line `koppZeile` (from 1) of the
// lesson: not ignored, not deleted, of the current department, with
// `nurLehrbef` only the qualified ones; sorted. The value setting
// "Jahreswerte" is the option's only while the values are computed.
std::vector<CLeVorschlagEintrag> LehrerVorschlaege(CUnt* unt, int koppZeile, const CLeVorschlagOptionen& optionen);
// Most free capacity (target minus actual, less 30 hours for a teacher of
// the lesson) first; equal ones keep their order.
void SortiereLehrerVorschlaege(std::vector<CLeVorschlagEintrag>& eintraege);
// Puts the teacher into the lesson: in place of the teacher of coupling
// line `koppZeile` (from 1) when the lesson has a teacher at `lehrerPos`
// (from 1, lowered to the lesson's teachers), else as its first teacher.
// Refused (false) by the edit guard or the lesson's edit right.
bool LehrerVorschlagUebernehmen(CUnt* unt, int lehrerPos, int koppZeile, CLe* le);
