#pragma once
// Coupling lessons into one and splitting a coupled lesson again. Every
// operation asks the edit guard and the edit right of each lesson it
// changes before anything changes, and leaves no lesson twice: a lesson
// that cannot be deleted stays as it was and the lessons made for it go
// again.

#include <vector>

class CElement;
class CUnt;

// The edit right of every lesson, before anything changes; the first
// refusal (the database layer shows its reason) ends the check.
bool UntRechtFuerAlle(const std::vector<CUnt*>& unterrichte);

// UntKoppeln option: ask whether a student would hold two subjects.
inline constexpr int kKoppelnSchuelerPruefen = 0x01;
// Merges the lessons of the list (sorted by weekly periods, fewest first)
// into the first: its lines take every further lesson's lines; a further
// lesson with more weekly periods keeps the rest as a lesson of its own,
// another is deleted; students and course choices move along; equal lines
// are merged. The lesson that received the others; null when fewer than
// two lessons are listed or nothing was changed (guard, right, student
// check, no further lesson that could be deleted or shortened).
CUnt* UntKoppeln(std::vector<CUnt*>& liste, int optionen);

// Splits the lesson completely: one lesson per coupling line and class.
// The last new lesson holding the element; null when there is nothing to
// split (one line with at most one class) or the split was refused.
CUnt* UntEntkoppelnAlle(CUnt* unt, const CElement* element);

// Splits the lines `neu` (line numbers of the lesson) off as one lesson
// each; the lesson keeps the lines `bleiben`, or goes when none stay. The
// lesson to show: the old one when it stays, else the last new one
// holding the element (else the last new one); null when refused.
CUnt* UntEntkoppelnZeilen(CUnt* unt, const std::vector<int>& bleiben, const std::vector<int>& neu,
                          const CElement* element);
