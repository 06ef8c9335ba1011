#pragma once
// Sums over lessons that the lesson matrix and the lesson views show: the
// hours of a set of lessons with parallel lessons counted once, and the
// value of a lesson for a pair of elements.

#include <vector>

class CElement;
class CUnt;

// The distinct lessons of the numbers (lessons not found left out), in the
// order of their first occurrence.
std::vector<CUnt*> UntListeAusNummern(const std::vector<int>& nummern);
// The weekly periods in tenths (in minute mode the minutes of the minute
// placements) of the lessons of the numbers. A lesson that shares a class
// with the same non-blank group letter with a lesson counted before runs in
// parallel with it and is not counted again.
int UntStundenSumme(const std::vector<int>& nummern);
// The sum of the line values of the lesson's coupling lines that hold both
// elements (1/100000 units); `gewichtet` weights by the validity ranges.
int UntWertFuerPaar(CUnt* unt, const CElement* a, const CElement* b, bool gewichtet);
