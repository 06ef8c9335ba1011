#pragma once
// The commands of the views and masks: the master-data and lesson masks of
// the menus (the default mask of each kind, the masks listed by the menu
// option, the overviews of the saved views) and their toolbar aliases, the
// element commands, the sum row and the column widths of the grids, the day
// lists, the break supervisions, the stand-by window and the substitution
// proposal. Their numbers are named here (the element commands in
// base/elementbefehle.h, the column widths in grid/spaltenbefehle.h, which
// folders below this one use), their records stand in viewsbefehle.cpp;
// CViewsModul hands them over. The mask commands' handlers are registered by
// the input ui module (the mask frames), the others' by the views ui module.

#include <span>

#include "substitution/substitutionbefehle.h"

struct SBefehl;

namespace befehl {
// The master-data masks listed by their menu option and the lesson masks.
inline constexpr int kUntMaskeErste = 81;
inline constexpr int kUntMaskeLetzte = 89;
inline constexpr int kStammMaskeErste = 91;
inline constexpr int kStammMaskeLetzte = 99;
inline constexpr int kSummenzeile = 18205;
// The master-data menu: the default mask of each kind.
inline constexpr int kStammKlassen = 30007;
inline constexpr int kStammLehrer = 30008;
inline constexpr int kStammRaeume = 30009;
inline constexpr int kStammdatenAnsichten = 30010;
inline constexpr int kStammFaecher = 30018;
inline constexpr int kUnterrichtsgruppen = 30031;
inline constexpr int kAbteilungen = 30032;
inline constexpr int kGaenge = 30033;
inline constexpr int kStundentafel = 30034;
inline constexpr int kBeschreibungen = 30035;
inline constexpr int kStammStudenten = 30064;
inline constexpr int kAnrechnungsgruende = 30256;
// The lesson menu: the lesson masks of the classes and the teachers.
inline constexpr int kUntKlassen = 30011;
inline constexpr int kUntLehrer = 30012;
inline constexpr int kUnterrichtsAnsichten = 30013;
inline constexpr int kAnsichtenUebersicht = 30016;
inline constexpr int kTagesListen = 30170;
// The toolbar aliases of the master-data and lesson masks.
inline constexpr int kStammKlassenLeiste = 35186;
inline constexpr int kStammStudentenLeiste = 35187;
inline constexpr int kStammFaecherLeiste = 35188;
inline constexpr int kStammLehrerLeiste = 35189;
inline constexpr int kStammRaeumeLeiste = 35190;
inline constexpr int kUntKlassenLeiste = 35196;
inline constexpr int kUntLehrerLeiste = 35197;
// The toolbar command that opens the lesson masks of subjects ("U-Fac").
inline constexpr int kUntFaecher = 35198;
// The toolbar aliases of the column widths.
inline constexpr int kAlleSpaltenOhneKopfLeiste = 35308;
inline constexpr int kAlleSpaltenEinpassenLeiste = 35309;
}  // namespace befehl

// The records of these commands, which the module hands over in its Anmelden.
[[nodiscard]] std::span<const SBefehl> ViewsBefehle();
