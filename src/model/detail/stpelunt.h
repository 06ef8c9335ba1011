#pragma once
// What the timetable elements ask of a lesson: whether it is ignored, its
// placement minutes and its values scaled to the current range, and the
// class of a student. These stand in for the lesson's own queries until the
// lessons carry them; they read only the lesson fields.

#include "model/unt.h"

class CKla;
class CStpEl;

namespace stpelunt {

// The lesson carries its letter I (ignored in the timetable).
bool IstIgnoriert(const CUnt& unt);
// The student's class; null for any other element and a student without one.
CKla* KlasseVon(const CStpEl& element);
// The minutes of the lesson's minute placements (minute timetable).
int PlatzierteMinuten(const CUnt& unt);
// A value in hundredths scaled to the share of the current range in which
// the lesson is taught.
int SkaliereAufBereich(const CUnt& unt, int wert);
// The lesson's validity range shares a school day with the current range.
bool ImAktuellenBereich(const CUnt& unt);

}  // namespace stpelunt
