#pragma once
// The steps of the partial band optimisation around its parameter dialog:
// what happens before the dialog shows and what its OK does.

class CFensterTeilOpt;
class CKursPlanung;
class ITeilOptMeldungen;
struct STeilOptEingaben;

// Builds the candidate course list; the bands named for take-over are
// marked again, and when reopened their courses come back into the
// selection, fixed in their band; otherwise the take-over starts afresh.
// False when no course has periods left (the dialog does not show).
bool TeilOptVorDialog(CFensterTeilOpt& fenster, bool wiederOffen);

// OK of the parameter dialog: the values are taken over, the sub-area is
// prepared and checked. True when the dialog may close; false when it must
// show again (messages given, cancelled, fewer than 3 courses: 10123).
bool TeilOptOk(const STeilOptEingaben& eingaben, CFensterTeilOpt& fenster, CKursPlanung& planung,
               ITeilOptMeldungen& meldungen);
