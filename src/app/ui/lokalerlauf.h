#pragma once
// The local optimisation of a planning window (its command in the planning
// toolbar): the shell's optimisation run over the open document, which the
// planning windows below the shell cannot start themselves.

// Registers the run with the planning windows' commands.
void LokalenLaufAnmelden();
