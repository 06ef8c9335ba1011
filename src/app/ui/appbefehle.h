#pragma once
// The menu commands whose handlers lie in app and app/ui but which are not
// the main window's own: the change list, the database model, the old
// format's export, the optimisation and its stored plans, the masks, the
// DIF files, the break-supervision and standby windows, the settings sheets
// and interface pages of the help commands. CAppUiModul registers them into
// the modules' command walk; those that need the main window (as the owner
// of their dialogs or for its command state) find it through Hauptfenster()
// when they run and do nothing without it.

class CBefehlsWeg;

void AppBefehleAnmelden(CBefehlsWeg& weg);
