#pragma once
// The current department: the one the planner chose to work in, in the
// main toolbar's department box. It filters lists and guards edits. The
// current element of kind 'M', which a departments' window moves as it
// shows its rows, is apart from it.

#include <string>

class CElement;

// The chosen department; null when none is chosen (all departments) or it
// is no longer in the school's department list.
[[nodiscard]] CElement* GetAktAbteilung();
// Null: all departments.
void SetAktAbteilung(const CElement* abteilung);
// The short name of the current department; empty when department mode is
// off (no current department).
std::string GetAktAbtName();
