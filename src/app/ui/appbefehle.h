#pragma once
// The menu commands whose code lies in app/ui and that need the main window
// when they run (as the owner of their dialogs, for its command state or its
// area of data windows): the total diagnosis, the DIF files, substitution
// planning, the grid of the active window, the break-supervision and standby
// windows. CAppUiModul registers them into the modules' command walk; each
// finds the main window when it runs.

class CBefehlsWeg;
class CMainFrame;

// The main window while it lives, else null.
[[nodiscard]] CMainFrame* AppHauptrahmen();

void AppBefehleAnmelden(CBefehlsWeg& weg);
