#include "base/werteinstellungen.h"

#include "base/teilespeicher.h"

namespace {
// The current school's value settings.
WertEinstellungen& Einstellungen() { return SchulTeile().Teil<WertEinstellungen>(); }
}  // namespace

const WertEinstellungen& GetWertEinstellungen() { return Einstellungen(); }

void SetWertEinstellungen(const WertEinstellungen& einstellungen) { Einstellungen() = einstellungen; }

void ResetWertEinstellungen() { Einstellungen() = WertEinstellungen(); }
