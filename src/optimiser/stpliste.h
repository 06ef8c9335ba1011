#pragma once
// The list-level recomputation of the slot flags: the classes, teachers and
// students whose recompute mark is set (or all of them) are recomputed day
// by day; with flag bit 0 the class list also recomputes the lunch-break
// load of the time grid.

class CElListe;

// RecalcStpLists flags.
inline constexpr int kStpLast = 0x01;  // the lists' per-slot load statistics
inline constexpr int kStpAlle = 0x02;  // every element and every day

// The class list, then the teacher list, then the student list; the first
// with the flags, the others without bit 0. Returns the last list's result.
int RecalcStpLists(int flags);
// One element list.
int RecalcStp(CElListe& liste, int flags);
