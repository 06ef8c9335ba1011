#pragma once
// The last repair of a plan variant for hours the placement left open: a
// lesson whose classes and teachers have no common free slot takes a slot
// held by one other lesson, which moves to a free slot of its own (or, one
// step further, pushes a third lesson to a free slot). Only moves that keep
// every class, teacher and room free of collisions and blocked slots are
// made; a move that finds no place for the lesson pushed out is undone.

class COptimierung;

// Places open hours of the lessons of the plan list as far as such moves
// allow; the hours placed. Lessons of couplings, bands and sequences, fixed
// lessons and fixed hours are neither placed nor moved.
int OffeneVerdraengen(COptimierung& opt);
