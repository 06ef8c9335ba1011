#pragma once
// Free helpers over lessons that also take no lesson.

#include <vector>

class CUnt;
class CUntFolg;

// The lesson number; 0 for no lesson.
int UntNummer(const CUnt* unt);

// FindUntFolgen flag: only course bands (kind '2').
inline constexpr int kFolgenNurBaender = 0x01;
// The sequences of the settings object whose lessons include the lesson, in
// list order; returns their number.
int FindUntFolgen(const CUnt* unt, std::vector<CUntFolg*>& folgen, int flags);
