#pragma once
// The possible course-choice combinations of a student: every combination
// of the options of its choices that passes the student's choice test, the
// chosen courses that collide in time marked in each, ordered so that
// balanced, collision-free combinations come first.

#include <vector>

#include "model/wal.h"

class CStudent;

// One option copy per choice, in choice order; each copy's value list holds
// the lesson numbers of the other chosen courses colliding with it.
using CWahlKombination = std::vector<CWalEintrag>;

namespace kurskombination {
// The enumeration stops after this many combinations tried; those found so
// far are kept and a message says that it stopped.
inline constexpr long long kMaxVersuche = 200000;
}  // namespace kurskombination

// Appends every valid combination; the number appended.
int MoeglicheWahlen(CStudent& student, std::vector<CWahlKombination>& ergebnis);
// The student's current choices pass the choice test.
[[nodiscard]] bool WahlenPruefen(const CStudent& student);
// The two options' courses overlap in validity and share a placed slot.
[[nodiscard]] bool WahlKollision(const CWalEintrag& a, const CWalEintrag& b);
void KollisionsListen(std::vector<CWahlKombination>& kombinationen);
// Collision-free first, each part by descending balance score.
void WahlenSortieren(const CStudent& student, std::vector<CWahlKombination>& kombinationen);
// The course count of the option: students of its course who chose its
// subject in it.
[[nodiscard]] int KursAnzahl(const CWalEintrag& eintrag);
