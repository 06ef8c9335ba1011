#pragma once
// What the element absence calendar asks of substitution planning: the days
// an element is absent over the school year, its days without a counted
// lesson or substitution, and taking the planner's marks over into its
// absences. Released days shorten or delete absences after a Yes/No
// question each; newly marked runs are entered one by one through the
// absence entry that the caller supplies.

#include <functional>
#include <string>
#include <vector>

#include "calendar/absenzabgleich.h"

class CElement;

// The planner's side of taking marks over.
struct CElementKalenderDialoge {
    // A Yes/No question; true for Yes.
    std::function<bool(const std::string& frage)> m_fnFrage;
    // The entry of a new absence of the element for the days von..bis.
    std::function<void(int von, int bis)> m_fnNeu;
};

// The days the element's active absences cover, in the absences' order: an
// absence's first day only when it starts with the first period, its last
// day only when it ends with the day's last period.
[[nodiscard]] std::vector<int> ElementAbsenzTage(CElement& element);
// Those days from `von` to `bis` as runs of consecutive days, in day order.
[[nodiscard]] std::vector<AbsenzLauf> ElementAbsenzBereiche(CElement& element, int von, int bis);
// The element's day counters report no counted lesson or substitution on
// the day (false for an element without a timetable).
[[nodiscard]] bool ElementOhneUnterricht(const CElement& element, int tag);

// Releasing the days erste..letzte: the element's whole-day absence on the
// first of them is deleted, or shortened at its end or its start, when the
// question is answered with Yes; nothing without such an absence.
void ElementAbsenzKuerzen(CElement& element, int erste, int letzte,
                          const std::function<bool(const std::string& frage)>& frage);
// Takes the marked ranges over: the absence days no longer marked are
// released run by run, then every run of marked days that no absence
// covers is entered as a new absence.
void ElementAbsenzenUebernehmen(CElement& element, const std::vector<AbsenzLauf>& markiert,
                                const CElementKalenderDialoge& dialoge);
