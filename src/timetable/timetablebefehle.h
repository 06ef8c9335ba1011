#pragma once
// The commands of the timetable windows: the timetables of the classes,
// teachers, rooms, subjects and students, their toolbar aliases and the
// timetable formats the timetable menu lists, the deletion of the timetable
// and the switch between the period and the minute timetable. Their numbers
// are named here, their records stand in timetablebefehle.cpp;
// CTimetableModul hands them over, the timetable ui module registers the
// handlers.

#include <span>

struct SBefehl;

namespace befehl {
// The timetable formats offered in the timetable menu.
inline constexpr int kStpFormatErster = 61;
inline constexpr int kStpFormatLetzter = 80;
inline constexpr int kStpKlassen = 30014;
inline constexpr int kStpLehrer = 30015;
inline constexpr int kStpRaeume = 30017;
inline constexpr int kStpLoeschen = 30056;
inline constexpr int kMinutenStp = 30060;
inline constexpr int kStpStudenten = 30063;
inline constexpr int kStpFaecher = 30173;
// Their toolbar aliases.
inline constexpr int kStpKlassenLeiste = 35191;
inline constexpr int kStpLehrerLeiste = 35192;
inline constexpr int kStpRaeumeLeiste = 35193;
inline constexpr int kStpFaecherLeiste = 35194;
inline constexpr int kStpStudentenLeiste = 35195;
}  // namespace befehl

// The records of these commands, which the module hands over in its Anmelden.
[[nodiscard]] std::span<const SBefehl> TimetableBefehle();
