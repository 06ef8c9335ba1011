#pragma once
// The re-placement of the swap optimisation, lesson by lesson: an hour whose
// slot the strict evaluation finds impossible is taken out of the timetable
// and placed anew at the best slot the evaluation offers. The stage itself
// is CRaumOptimierung::ReplaceStage.

class CUnt;

// What the re-placement asks of the teacher assignment and the placement
// engine about a lesson. While nothing is registered a lesson has no
// teachers left to assign and its re-placement is never suppressed.
struct CNachsetzDienste {
    // The lesson's teachers still to assign.
    int (*m_pOffeneLehrer)(const CUnt& unt) = nullptr;
    // The lesson is not placed anew after one of its hours was taken out.
    bool (*m_pNichtNachsetzen)(const CUnt& unt) = nullptr;
};
CNachsetzDienste& TheNachsetzDienste();

// Only for a lesson that cannot stay or carries letter a: clears the
// cannot-stay mark when nothing is left to assign and nothing is open (or
// the run plans only a percentage); then, unless the lesson is fixed, each
// placed hour that is neither fixed nor half of a fixed pair becomes the
// evaluation's own slot and ReplaceHour runs; a moved hour's index is
// looked at again, at most 100 re-placements per lesson.
void ReplaceHours(CUnt& unt);
// The hour at the evaluation's own slot: rated with every other slot
// closed; at 15000 or more it is logged, taken out and, unless suppressed,
// placed anew at the best slot; a lesson left with open hours gets letter a.
void ReplaceHour(CUnt& unt);
