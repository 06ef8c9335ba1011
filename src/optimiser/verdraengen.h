#pragma once
// The last repair of a plan variant for hours the placement left open: a
// lesson whose classes and teachers have no common free slot takes a slot
// held by another lesson, which takes the slot of a next one, and so on up
// to five moves, the last one to a free slot (a slot held by two lessons
// counts when each of them finds a free slot). The chain is found on the
// collisions of classes and teachers and the blocked slots of the lesson,
// its classes, teachers, rooms and subjects alone; its moves are made only
// where the evaluation rates each new place possible (rooms among it), else
// everything goes back.

class COptimierung;

// Places open hours of the lessons of the plan list as far as such moves
// allow; the hours placed. Lessons of course bands and sequences, fixed
// lessons, fixed hours and half periods are neither placed nor moved; a
// lesson of several coupling lines moves with all its classes and
// teachers. Nothing happens in a partial run, when only a share of the
// hours is to be placed, or with several date ranges.
int OffeneVerdraengen(COptimierung& opt);
