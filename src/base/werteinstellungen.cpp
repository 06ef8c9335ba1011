#include "base/werteinstellungen.h"

namespace {
WertEinstellungen& Einstellungen()
{
    static WertEinstellungen einstellungen;
    return einstellungen;
}
}  // namespace

const WertEinstellungen& GetWertEinstellungen() { return Einstellungen(); }

void SetWertEinstellungen(const WertEinstellungen& einstellungen) { Einstellungen() = einstellungen; }

void ResetWertEinstellungen() { Einstellungen() = WertEinstellungen(); }
