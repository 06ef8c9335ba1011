#pragma once
// The last stage of a plan variant, after the placement passes, the swap
// stages and the repairs of open hours: no hour is left where it collides
// with another lesson of one of its classes, teachers or rooms, or where the
// lesson, one of its subjects, classes, teachers or rooms is blocked. Such
// hours are taken out of the timetable, and then the open hours are placed
// by chains of moves on these hard rules alone:
//
// - an open hour takes a free slot of its classes, teachers and planned
//   rooms (those without alternatives) when there is one; else the lessons in the way of a slot move on
//   to free slots of theirs, recursively to a bounded depth, and a chain
//   that ends nowhere is undone;
// - what those chains leave open is pushed in by ejection: the hour takes
//   the slot where the fewest movable hours stand in its way (hours pushed
//   out often, and slots an hour was pushed out of lately, count more), the
//   hours in the way are open in their turn, until none is open or the step
//   budget is spent; the state with the fewest open hours is kept.
//
// A double period or block a lesson asks for moves as one: one standing
// whole, and one standing split or open, whose hours are placed together
// (a first search with the blocks whole; when hours stay open, one with
// every hour on its own from the same plan, and the plan with fewer hours
// open, then fewer blocks split, stays; a complete plan then tries its
// split blocks whole once more). Hours whose rooms (chosen as they enter
// the timetable) collide are taken out and placed again, three rounds at
// most.
//
// A complete plan (no hour open or on a collision) is then compacted on the
// same table: each hour (a block standing whole as one) takes the free slot,
// or swaps slots with the one equally long hour in its way, that most lowers
// the gaps of its classes (3 each) and teachers (2), the subjects of a class
// twice on a day apart (5), the empty weekdays of a class of a period a
// day or more (20) and the blocks standing split (30, and 10 for each period
// such a block lacks of a run), round after round until no move gains; then,
// to leave a flat stretch, a few more rounds also take moves that keep the
// cost, the classes' gaps and the subjects twice (one drawn at random).
// Last, with the blocks standing whole, rounds in which a teacher's gap
// weighs far more than a class's close the teachers' gaps that only a
// class's gap lets close, the subjects twice and the pairs beyond a
// lesson's maximum of double periods raised nowhere. The series' best plan
// then parts a class's subject of two or three weekly hours on neighbouring
// days where a move raises nothing else. The plan goes back when a room then
// collides or a block comes apart.
//
// The search works on a compact table of the elements' slots and only its
// result enters the timetable, when it leaves fewer hours open (or as many
// and fewer blocks split). Its chance choices follow the series and the
// variant's number, and its budget counts steps, not time: a variant gives
// the same plan computed alone, among others or side by side.

class COptimierung;

struct CReparaturErgebnis {
    int m_nHerausgenommen = 0;  // hours taken off collisions and blocked slots
    int m_nGesetzt = 0;         // open hours placed (net)
};

// Takes the hours off collisions and blocked slots and places open hours of
// the plan list's lessons, those of teachers alone among them. Lessons that
// are fixed, placed by hand, of a course band or sequence, or carry a
// class-collision code are not moved, nor are fixed hours and half periods. In a partial run, when only a share of the hours
// is to be placed, the hours are only taken out; with several date ranges
// nothing happens. Without `verdichten` a complete plan is not compacted
// (unless a block stands split).
CReparaturErgebnis PlanReparieren(COptimierung& opt, bool verdichten = true);

// The series' best plan, complete and compacted, once more: rounds of the
// compaction with a teacher's gap weighing far more, whose chains for the
// hours of teachers with a gap also go round three runs, then rounds of
// moves that part a class's subject of two or three weekly hours on
// neighbouring days where they raise nothing else; the plan goes back as the
// compaction's does. True when the plan changed.
bool BestenPlanNachbessern(COptimierung& opt);

// The placed hours of the plan list's lessons (whether the stage may move
// them or not) that stand on a collision or a blocked slot: 0 for a plan
// without hard faults.
int FalschPlatzierteStunden();

// The days on which a subject of a class stands twice apart, counted as the
// compaction counts them (the plan check's rule).
int FachZweimalImPlan(COptimierung& opt);

// For tests: `zuege` moves of the compaction drawn at random and taken in its
// table of the plan (the timetable stays as it is), each rated from the bits
// of its days before it is made and from the days' counts after; the moves
// whose ratings differ, and the class days whose subject counts, kept as the
// hours came and went, differ from those counted afresh. 0 when all agree.
int VerdichtenNachrechnen(COptimierung& opt, int zuege);
