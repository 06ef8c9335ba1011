#pragma once
// The grade codes of the MV lesson units: a class's grade code ("Jahrgang"
// of its statistics page, 1 to 28) maps to a unit grade code, and the codes
// of the classes of one unit combine into the unit's code. 0 means no
// grade.

// The unit code of a class grade code; 0 for 0 and for codes above 28.
[[nodiscard]] int MvStatEinheitJahrgang(int klassenJahrgang);
// The combined code of a unit so far (`a`) with the code of its next class
// (`b`): equal codes stay, pairs of the combination table give its code,
// every other pair 0.
[[nodiscard]] int MergeJahrgang(int a, int b);
