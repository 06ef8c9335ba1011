#pragma once
// What the overview and values pages of the school-data window show: the
// counts of the main lists and the value sums of the teachers, each as the
// text of its label.

#include <array>
#include <string>

// Five texts "%d %s": the active subjects, classes, teachers and rooms and
// the lessons, each count before its list's name.
std::array<std::string, 5> SchulUeberblickTexte();

// The teachers' sums (value units, 1/100000 of an hour; tenths of an hour
// in the Danish value mode): their values, the
// values of their ignored lessons, the open values of the "?" teachers,
// their targets and the sum of target less value where the target is
// higher. Teachers marked deleted are left out.
struct SSchulWerte {
    int wert = 0;
    int ignoriert = 0;
    int offen = 0;
    int soll = 0;
    int sollMinusIst = 0;
};
SSchulWerte SchulWerteRechnen();
// The five labels: each value (three decimals; tenths in the Danish value
// mode), a blank and its text.
std::array<std::string, 5> SchulWerteTexte();
