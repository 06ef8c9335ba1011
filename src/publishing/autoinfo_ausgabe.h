#pragma once
// The automatic Info outputs that the main window runs on the interface
// thread when the AutoInfo scheduler reports one (message 0x8014): the
// static pages of every active static profile (kind 1) or the monitor pages
// of every active monitor profile (any other kind), from the start date of
// the Info settings, each profile's folder checked or created first.

#include <functional>
#include <memory>

#include "base/datum.h"
#include "publishing/info_export.h"

class CInfoAusgabe;

// The progress window of a run: the exporters' bar and text, and its
// Cancel, seen by the exporters through Abbruch() and between profiles
// through PumpMessages().
class IAutoInfoFortschritt : public IInfoExportAnzeige {
public:
    // Lets waiting events through; true once Cancel was pressed.
    virtual bool PumpMessages() = 0;
    // Points at 1 once Cancel was pressed.
    [[nodiscard]] virtual const int* Abbruch() const = 0;
};

struct SAutoInfoLauf {
    bool gesperrt = false;  // a long operation runs, no document is open or it is busy
    // Opens the progress window once the guards and the start date passed
    // (none when empty or when it returns null); it closes when the run ends.
    std::function<std::unique_ptr<IAutoInfoFortschritt>()> fortschrittOeffnen;
    CDatum heute;
};

// 1 when nothing was done (locked, or an output of the same kind runs), -1
// when the start date lies outside the school year (message 18), 0 after
// the run. The block's busy field covers the whole run.
int AutoInfoAusgabe(CInfoAusgabe& info, int art, const SAutoInfoLauf& lauf);
