#pragma once
// The menu commands of the interfaces of other countries and of the partner
// libraries: each opens its interface's property sheet over the main window
// (or runs its partner library).

class CBefehlsWeg;

void OtherBefehleRegistrieren(CBefehlsWeg& weg);
