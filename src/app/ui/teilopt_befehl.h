#pragma once
// The main frame's command "Optimierung von Teilbereichen" (30120): the
// parameter dialog of the partial band optimisation over the course
// planning's grade, shown again while its OK finds the sub-area unfit.

#include "document/teilopt_fenster.h"

class CBefehlsWeg;
class CMainFrame;

// `rahmen` gives the main window when the command runs (null: nothing).
void TeilOptBefehlRegistrieren(CBefehlsWeg& weg, CMainFrame* (*rahmen)());
// Shows the parameter dialog (with `wiederOffen` after a take-over: the
// bands taken over come back into the selection). True when it ended with
// OK and the sub-area is prepared.
bool TeilOptDialogZeigen(CFensterTeilOpt& fenster, bool wiederOffen, CMainFrame& rahmen);
