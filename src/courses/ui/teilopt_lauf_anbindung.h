#pragma once
// How the partial optimisation's window reaches the band search: the
// display it registers, the start of a run, abort and skip while one runs,
// and showing a stored solution.

class CFensterTeilOpt;
class ITeilOptAnzeige;

// The window's display (null when it closes).
void TeilOptAnzeigeAnmelden(CFensterTeilOpt& fenster, ITeilOptAnzeige* anzeige);
// A run: mode 0 standard (31038), 1 extended (31041).
void TeilOptLaufStarten(CFensterTeilOpt& fenster, int modus);
// 31039: the run stops at its next look at the flag and shows what it has.
void TeilOptLaufAbbrechen(CFensterTeilOpt& fenster);
// 31042: combinations are skipped.
void TeilOptKombinationenUeberspringen(CFensterTeilOpt& fenster);
// The stored solution of the slot becomes the current bands.
void TeilOptLoesungZeigen(CFensterTeilOpt& fenster, int slot);
