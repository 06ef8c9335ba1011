#pragma once
// The menu commands whose handlers lie in app and app/ui but which are not
// the main window's own: the change list, the database model, the old
// format's export, the start of the optimisation, the masks, the DIF files,
// the break-supervision and standby windows, and the application's help
// commands (hilfsbefehle.h). CAppUiModul registers them into the modules'
// command walk; those that need the main window as the owner of their
// dialogs find it through DialogEigner() when they run.

class CBefehlsWeg;

void AppBefehleAnmelden(CBefehlsWeg& weg);
