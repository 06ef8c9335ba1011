#pragma once
// The commands of the substitution planning: its beginning and end, its
// calendar, absences, absence reasons, substitutions, events and views, the
// switch into and out of it, the teacher reduction and the substitution
// statistics (menu and toolbar). The substitution's core menu names them, so
// they stand here although views and input open some of their windows.
// Their numbers are named here, their records stand in
// substitutionbefehle.cpp; CSubstitutionModul hands them over, the interface
// modules register the handlers.

#include <span>

struct SBefehl;

namespace befehl {
inline constexpr int kVtrSchalter = 30113;
inline constexpr int kLehrerReduktion = 30253;
inline constexpr int kVtrStatistik = 30165;
inline constexpr int kVtrStatistikKnopf = 35302;
inline constexpr int kVtrKalender = 30075;
inline constexpr int kVertretungen = 30076;
inline constexpr int kAbsenzen = 30078;
inline constexpr int kVtrAnsichten = 30079;
inline constexpr int kAbsenzgruende = 30080;
inline constexpr int kVtrBeenden = 30085;
inline constexpr int kVtrBeginn = 30095;
inline constexpr int kVeranstaltungen = 30146;
// Named by the substitution context menu and the substitution bar; their
// windows are views' and the input masks'.
inline constexpr int kPausenaufsicht = 30118;
inline constexpr int kBereitschaft = 30168;
inline constexpr int kVorschlagMenue = 32051;
inline constexpr int kVtrEinstellungen = 30153;
}  // namespace befehl

// The records of these commands, which the module hands over in its Anmelden.
[[nodiscard]] std::span<const SBefehl> SubstitutionBefehle();
