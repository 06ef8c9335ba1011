#pragma once
// The menu commands whose handlers lie in app and app/ui but which are not
// the main window's own: the change list, the database model, the old
// format's export, the optimisation and its stored plans, the total
// diagnosis, the masks and timetables, the DIF files, substitution
// planning, the grid of the active window, the break-supervision and standby
// windows, the settings sheets and interface pages of the help commands, the
// course and partial optimisation. CAppUiModul registers them into the
// modules' command walk; those that need the main window (as the owner of
// their dialogs, for its command state or its area of data windows) find it
// when they run and do nothing without it.

class CBefehlsWeg;
class CMainFrame;

// The main window while it lives, else null.
[[nodiscard]] CMainFrame* AppHauptrahmen();

void AppBefehleAnmelden(CBefehlsWeg& weg);
