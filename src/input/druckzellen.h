#pragma once
// The layout pieces the grid-like prints of lesson input share: a heading
// part in one of two framed variants over a body part, and cells sized to
// their text or to a fixed width.

class CListe;

// Heading part `kopf` (variant 1 or 2 framed; other values plain) and
// body part `rumpf`, both in list part 1.
void DruckTeileAnlegen(CListe& liste, int variante, int& kopf, int& rumpf);
// A new cell of the band; a width above 0 fixes it (characters).
int DruckZelle(CListe& liste, int band, int breite);
