#pragma once
// The toolbars of the input windows: their layouts by number and the
// texts of their buttons whose commands have no record, handed over in the
// module's Anmelden (document/fensterleisten.h).

struct SFensterLeisten;

namespace toolbarressource {
inline constexpr int kMaskenUebersicht = 2019;  // the views overview
inline constexpr int kStammdaten = 5046;  // the "Alle Stammdaten" window
inline constexpr int kZeitwuensche = 2008;  // the time-request window: pens, colours, copy into periods
inline constexpr int kZeitwunschMinut = 5104;  // the minute time-request window: block, erase, settings
inline constexpr int kUnterrichtsMatrix = 5022;  // the lesson matrix window (the settings combo box at 35303)
}  // namespace toolbarressource

// The bars and texts the module hands over.
[[nodiscard]] const SFensterLeisten& InputLeisten();
