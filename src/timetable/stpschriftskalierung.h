#pragma once
// The base font of a timetable format scaled with its window: when the
// planner resizes a timetable window with Shift held, the base font grows
// or shrinks in the ratio of the new to the previous window height. The
// size stays between kMinZehntel and kMaxZehntel tenths of a point, so
// that a window pulled very flat or very tall neither loses its text nor
// makes it unreadably large, and a previous height of 0 changes nothing.

#include <cstdint>

class CStp;

inline constexpr int kStpSchriftMinZehntel = 60;   // 6 points
inline constexpr int kStpSchriftMaxZehntel = 720;  // 72 points

// (neu × alt + vorher / 2) / vorher tenths of a point, held within the
// bounds; `alt` when a height is not above 0.
int StpSkalierteSchriftgroesse(int neueHoehe, int altZehntel, int vorigeHoehe);
// Gives the format's base font the scaled size and derives its other
// fonts; true when the size changed.
bool StpSchriftSkalieren(CStp& stp, int neueHoehe, int vorigeHoehe);
