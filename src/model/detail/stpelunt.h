#pragma once
// What the timetable elements ask of a lesson: whether it is ignored,
// contains an element or has it take part, its placement minutes and its
// values scaled to the current range. These stand in for the
// lesson's own queries until the lessons carry them; they read only the
// lesson fields.

#include "model/unt.h"

class CElement;
class CKla;
class CStpEl;

namespace stpelunt {

// The lesson carries its letter I (ignored in the timetable).
bool IstIgnoriert(const CUnt& unt);
// The lesson contains the element: subjects, classes and teachers by
// identity or short name (the scan stops at the first null entry), rooms
// among the planned and then the wanted rooms, a student as it takes part.
bool HatElement(const CUnt& unt, const CElement& element);
// The element takes part in the lesson (classes, teachers, students; rooms
// with flag 1 or 2 by the planned rooms (flag 1 also the wanted rooms),
// without either by the placement's rooms).
bool IstBeteiligt(const CUnt& unt, const CElement& element, const CUntStd* std, int flags);
// The student's class; null for any other element and a student without one.
CKla* KlasseVon(const CStpEl& element);
// The student stands in the lesson's student list.
bool HatStudent(const CUnt& unt, const CStpEl& student);
// The minutes of the lesson's minute placements (minute timetable).
int PlatzierteMinuten(const CUnt& unt);
// A value in hundredths scaled to the share of the current range in which
// the lesson is taught.
int SkaliereAufBereich(const CUnt& unt, int wert);
// The lesson's validity range shares a school day with the current range.
bool ImAktuellenBereich(const CUnt& unt);

}  // namespace stpelunt
