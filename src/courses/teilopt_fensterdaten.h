#pragma once
// The run data of the partial optimisation's window when the window is
// made: the courses' solution bands and groups, the rows' band patterns and
// counters, the last row to process, the solution store and the run flags.

class CFensterTeilOpt;

namespace teilopt {

inline constexpr int kMeldAlleZuViele = 11583;  // no row left to optimise

}  // namespace teilopt

// False when no student row is left that is not a duplicate (also with no
// row at all): then the window must not open.
bool TeilOptFensterVorbereiten(CFensterTeilOpt& fenster);
// Some course of the sub-area stands in a band.
[[nodiscard]] bool TeilOptHatBaender(const CFensterTeilOpt& fenster);
