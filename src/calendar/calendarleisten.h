#pragma once
// The toolbars of the calendar windows: their layouts by number and the
// texts of their buttons whose commands have no record, handed over in the
// module's Anmelden (document/fensterleisten.h).

struct SFensterLeisten;

namespace toolbarressource {
inline constexpr int kFpa = 31069;  // the Finnish period planning: assign, delete, copy a day, form the periods
inline constexpr int kPerFin = 1088;  // the year-period planning: fix, block, clear, optimise, filters, settings
inline constexpr int kSchwerpunkt = 31124;  // the focus-period planning (the focus combo box at 31127)
}  // namespace toolbarressource

// The bars and texts the module hands over.
[[nodiscard]] const SFensterLeisten& CalendarLeisten();
