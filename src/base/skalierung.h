#pragma once
// Scaling of stored layout coordinates after a font change. The font code
// sets the factors to the ratio of the new font size to the old one
// (numerator from the new font, denominator from the old); all are 1 at start.
// A value v is scaled to v * numerator / denominator, rounded half away from
// zero. A denominator of 0 leaves values unchanged.

#include "base/geometrie.h"

struct Skalierung {
    int hZaehler = 1;  // horizontal numerator
    int hNenner = 1;   // horizontal denominator
    int vZaehler = 1;  // vertical numerator
    int vNenner = 1;   // vertical denominator
};

void SetSkalierung(const Skalierung& faktoren);
const Skalierung& GetSkalierung();

// The display's frame width that the framed forms keep out of the scaling;
// the display resources set it, 0 until then.
void SetAnzeigeRahmenBreite(int breite);
int AnzeigeRahmenBreite();

// ScaleValue flag: horizontal factor (otherwise vertical).
inline constexpr int kSkalHorizontal = 0x01;
// ScalePointFramed and ScaleRect flag: keep twice the frame width out of the scaling.
inline constexpr int kSkalRahmen = 0x04;

// The value scaled by the horizontal (flag 1) or the vertical factor.
int ScaleValue(int value, int flag);
// The same in place; returns the new value.
int ScaleValue(int* value, int flag);

// x by the horizontal, y by the vertical factor.
void ScalePoint(CPoint& point);
// As ScalePoint; with flag 4 twice the frame width is subtracted from both
// coordinates first and added back after scaling.
void ScalePointFramed(CPoint& point, int flags);
// Left and right by the horizontal, top and bottom by the vertical factor;
// with flag 4 the frame adjustment applies to right and bottom only.
void ScaleRect(CRect& rect, int flags);
