#pragma once
// The report view the day lists print through, and the day-list command
// of the substitution planning (befehl::kTagesListen) with that view.

// Command befehl::kTagesListen: the marked day lists printed through report views that
// are never shown; the number of lists printed.
int TagesListenDrucken();
