#pragma once
// The report view the day lists print through, and the day-list command
// of the substitution planning (30170) with that view.

// Command 30170: the marked day lists printed through report views that
// are never shown; the number of lists printed.
int TagesListenDrucken();
