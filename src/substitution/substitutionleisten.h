#pragma once
// The toolbars of the substitution windows: their layouts by number and the
// texts of their buttons whose commands have no record, handed over in the
// module's Anmelden (document/fensterleisten.h).

struct SFensterLeisten;

namespace toolbarressource {
inline constexpr int kPeriodenMaske = 2049;  // the absences, events and reductions windows
inline constexpr int kVertretungsMaske = 2051;  // the substitutions window
inline constexpr int kBereitschaftPause = 2081;  // the stand-by and the break-supervision windows
}  // namespace toolbarressource

// The bars and texts the module hands over.
[[nodiscard]] const SFensterLeisten& SubstitutionLeisten();
