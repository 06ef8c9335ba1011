#pragma once
// Numbers of text-table entries that several model messages put in front of
// an element's name.

inline constexpr int kTextPeriode = 6018;     // "Periode"
inline constexpr int kTextUnterricht = 6024;  // "Unterricht"
