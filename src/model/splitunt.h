#pragma once
// Splitting a lesson: a copy of the lesson without its student list takes
// some of its weekly hours and stands right after it in the lesson list.

class CUnt;

// SplitUnt options (the split of a course lesson).
inline constexpr int kSplitDavor = 0x01;          // the copy stands right before the lesson
inline constexpr int kSplitMitStudenten = 0x02;   // the copy keeps a student list of its own, the choices name it too
inline constexpr int kSplitStdKopieren = 0x04;    // the copy takes the lesson's placement entries
inline constexpr int kSplitStdBehalten = 0x08;    // the lesson keeps its placements as they are

// The copy with `stunden` weekly hours, placed right after `unt`; `unt`
// loses those hours (not below 0) and both are marked changed (the copy
// with every planning mark and its elements, the lesson with 0x04). The copy's
// placements are unplaced, or, with a previous copy, that copy's placement
// entries. Null when `unt` is not in the lesson list.
CUnt* SplitUnt(CUnt& unt, int stunden, const CUnt* vorher, int optionen = 0);
