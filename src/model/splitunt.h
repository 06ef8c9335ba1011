#pragma once
// Splitting a lesson: a copy of the lesson without its student list takes
// some of its weekly hours and stands right after it in the lesson list.

class CUnt;

// The copy with `stunden` weekly hours, placed right after `unt`; `unt`
// loses those hours (not below 0) and both are marked changed. The copy's
// placements are unplaced, or, with a previous copy, that copy's placement
// entries. Null when `unt` is not in the lesson list.
CUnt* SplitUnt(CUnt& unt, int stunden, const CUnt* vorher);
