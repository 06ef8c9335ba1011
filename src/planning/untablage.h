#pragma once
// Dropping dragged lessons where they leave the timetable (the magnifier):
// whether the current drag may be dropped there, and the drop itself, which
// takes the dragged placements out of the timetable.

class CHDoc;

// Drag kinds of lessons: unplaced lessons ('U') and placements ('u').
inline constexpr int kZiehenUnterrichte = 'U';
inline constexpr int kZiehenPlatzierungen = 'u';

// The current drag carries lessons whose first lesson still has a
// placement, or at least one placement.
[[nodiscard]] bool CanDropUnt();
// After the document's modify check: every placement of each dragged lesson
// is taken out one after the other, and dragged placements (kind 'u') leave
// the slots of their block. Returns the number of placements taken out; the
// document is marked modified when there were any.
int DropUnt(CHDoc* doc);
