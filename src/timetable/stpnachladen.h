#pragma once
// The timetable display's share of loading a file: the standard formats
// the file lacks are created (the document skips this step in batch runs),
// and the formats take their default usage flags. Installed in front of the
// services registered before it, to which it passes every step on.

#include "document/nachladenweiter.h"

class CStpNachLaden final : public CNachLadenWeiter {
public:
    using CNachLadenWeiter::CNachLadenWeiter;
    void StandardFormateAnlegen() override;
    void FormatNutzungenSetzen() override;
};

// Installs the timetable display's load services in front of the ones
// installed now; undone by StpDiensteAbmelden.
void StpDiensteAnmelden();
void StpDiensteAbmelden();
