#pragma once
// The main window's command "Optimierung von Teilbereichen" (befehl::kTeilOptBefehl): the
// parameter dialog of the partial band optimisation over the course
// planning's grade, shown again while its OK finds the sub-area unfit.

#include "document/teilopt_fenster.h"

class CBefehlsWeg;
class QWidget;

// Registers the command; without main window it does nothing.
void TeilOptBefehlRegistrieren(CBefehlsWeg& weg);
// Shows the parameter dialog over `eigner` (with `wiederOffen` after a
// take-over: the bands taken over come back into the selection). True when
// it ended with OK and the sub-area is prepared.
bool TeilOptDialogZeigen(CFensterTeilOpt& fenster, bool wiederOffen, QWidget& eigner);
