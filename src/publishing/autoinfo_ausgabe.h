#pragma once
// The automatic Info outputs that the main window runs on the interface
// thread when the AutoInfo scheduler reports one (message 0x8014): the
// static pages of every active static profile (kind 1) or the monitor pages
// of every active monitor profile (any other kind), from the start date of
// the Info settings, each profile's folder checked or created first.

#include "base/datum.h"

class CInfoAusgabe;
class IInfoExportAnzeige;

struct SAutoInfoLauf {
    bool gesperrt = false;                  // a long operation runs, no document is open or it is busy
    IInfoExportAnzeige* anzeige = nullptr;  // the progress window (may be null)
    const int* abbruch = nullptr;           // its Cancel (1: no further profile)
    CDatum heute;
};

// 1 when nothing was done (locked, or an output of the same kind runs), -1
// when the start date lies outside the school year (message 18), 0 after
// the run. The block's busy field covers the whole run.
int AutoInfoAusgabe(CInfoAusgabe& info, int art, const SAutoInfoLauf& lauf);
