#pragma once
// The toolbars of the timetable windows: their layouts by number and the
// texts of their buttons whose commands have no record, handed over in the
// module's Anmelden (document/fensterleisten.h).

struct SFensterLeisten;

namespace toolbarressource {
inline constexpr int kStundenplan = 1017;
inline constexpr int kPlanung = 1048;  // the planning windows' own bar
}  // namespace toolbarressource

// The bars and texts the module hands over.
[[nodiscard]] const SFensterLeisten& TimetableLeisten();
