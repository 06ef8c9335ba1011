#pragma once
// The list-level recomputation of the slot flags: the classes, teachers and
// students whose recompute mark is set (or all of them) are recomputed day
// by day; with flag bit 0 the class list also recomputes the lunch-break
// load of the time grid.

#include <vector>

class CElListe;
class CStpEl;

// RecalcStpLists flags.
inline constexpr int kStpLast = 0x01;  // the lists' per-slot load statistics
inline constexpr int kStpAlle = 0x02;  // every element and every day

// The class list, then the teacher list, then the student list; the first
// with the flags, the others without bit 0. Returns the last list's result.
int RecalcStpLists(int flags);
// One element list.
int RecalcStp(CElListe& liste, int flags);

// Recomputes the element's slot flags for every day and returns the number
// of its slots that are free and lie inside its day blocks (gaps); fills
// `stunden` with their slot numbers when given. 0 for no element.
int CountGapSlots(CStpEl* element, std::vector<int>* stunden = nullptr);
