#pragma once
// The course planning's share of a course lesson's placement difficulty: the
// free-slot term, which rates how many cheap slots the week still offers the
// lesson against the hours it has to place. A lesson without a student list
// gets nothing from here, so plans of schools without courses stay as they
// are.

#include <span>

class CUnt;

// The free-slot term over the slot costs (index = slot 1..n, index 0 is not
// read): each cost class (below 30, 60, 100, 200, 800 and 15000, weights 5,
// 10, 20, 40, 200 and 500) counts its slots c; with n = c + block length -
// weekly hours - 1 it gives weight / n for n of 1 or more, the whole weight
// for n = 0 and eight times the weight for n below 0.
[[nodiscard]] int FreiplatzTerm(std::span<const int> kosten, int blockLaenge, int wochenStunden);

// The slot part of a course lesson: the free-slot term over the current
// evaluation's costs of the lesson; 0 for a lesson without a student list
// or while no evaluation is registered.
int KursSlotAnteil(CUnt& unt);

// Registers the course planning's parts of the placement difficulty.
void KursSchwierigkeitAnmelden();
