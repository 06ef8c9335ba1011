#pragma once
// The command "Fenster-Gruppen": remembers the window that was active
// before the window-groups window opens, then opens that window.

class CFenster;

// `aktiv` is the descriptor of the active child frame of the program's own
// kind, or null (a report frame, or none). It is remembered with its
// active bit set; then the window-groups descriptor opens its window.
void FensterGruppenOeffnen(CFenster* aktiv);
// The window active before the window groups opened, or null.
CFenster* GetFensterVorGruppen();
// The window-groups window closed: the window active before loses its
// active bit (unless `nurVergessen`: its document may be gone) and is
// forgotten.
void FensterGruppenGeschlossen(bool nurVergessen = false);
