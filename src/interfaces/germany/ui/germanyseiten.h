#pragma once
// The menu commands of the German interfaces: each opens its interface's
// property sheet over the main window.

class CBefehlsWeg;

void GermanyBefehleRegistrieren(CBefehlsWeg& weg);
