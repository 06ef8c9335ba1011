#pragma once
// The substitution planning's menu commands among the masks opened from
// the menus: beginning and ending substitution planning, and the absences,
// substitutions and events windows, each of which switches substitution
// planning on first.

// Their numbers stand in substitution/substitutionbefehle.h.

#include <cstdint>

class CMask0;

// Beginning, ending, absences, substitutions and events (not the overview,
// which opens as an overview of saved views).
[[nodiscard]] bool IstVertretungsBefehl(std::uint32_t befehl);
// Switches substitution planning on or off.
void VertretungsModusSetzen(bool an);
// Runs one of those commands: the mask whose window was opened or brought
// to the front, or null (beginning and ending open no mask themselves).
CMask0* VertretungsMaskeOeffnen(std::uint32_t befehl);
