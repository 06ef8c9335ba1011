#pragma once
// The text of a measured duration (run times of the optimisation and of
// long passes).

#include <string>

// DauerText flag: seconds and milliseconds.
inline constexpr int kDauerMillisekunden = 0x02;

// Flag 2: "%d.%.3d" of seconds and milliseconds. Otherwise "h.mm.ss" when
// there are hours, "mm.ss" when there are minutes, else "ss".
std::string DauerText(long long millisekunden, int flags = 0);
