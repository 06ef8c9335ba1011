#pragma once
// The slot tests of substitution planning: whether a lesson may be placed
// at a slot of the week on the current planning day, and whether two
// lessons may change places there. Each element of the lesson is tested by
// its substitution state at the day and the slot's period.

class CUnt;

// VtrUntFrei flag: a lesson that an element finds in the way does not fail
// the test; it is given back.
inline constexpr int kVtrImWeg = 0x01;

// 1 when every teacher and then every class of the lesson is free at the
// slot (1 .. slots of the week) on the calendar's current day: not absent,
// not kept, giving no substitution that blocks, holding no other lesson
// (with kVtrImWeg the other lesson, one for all elements, is given back
// through `imWeg`); else 0.
int VtrUntFrei(int stunde, const CUnt& unt, const CUnt** imWeg, int flag);
// 1 when the lesson may move from slot `von` to slot `nach` by changing
// places: another lesson is in its way at `nach`, and that lesson fits at
// `von` with at most this lesson in its way; else 0.
int VtrUntTauschbar(int von, int nach, const CUnt& unt);
