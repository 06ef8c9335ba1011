#pragma once
// The repair for hours that even a chain of moves could not place: an open
// hour takes the slot where the fewest lessons stand in its way (lessons
// pushed out often and slots it was pushed out of itself count more, a
// second hour on the same day a little), the lessons in the way leave it
// and are open in their turn; a random open hour at a time, until every
// hour is placed or the step budget is spent. The plan with the fewest
// open hours is kept. Only the collisions of classes and teachers and the
// blocked slots of the lesson, its classes, teachers, rooms and subjects
// are searched on; an hour takes its slot only where the evaluation rates
// it possible there.

class COptimierung;

// Places open hours of the plan list's lessons; the hours placed. The
// lessons that never move for the chain repair never move here either,
// and nothing happens in a partial run, when only a share of the hours is
// to be placed, or with several date ranges. The search's chance choices
// follow the variant's number, so a variant gives the same plan computed
// alone or among others.
int OffeneAuswerfen(COptimierung& opt);
