#pragma once
// The time-grid check of the school settings (PruefeZeitraster), which the
// Irish returns run among their checks. The settings folder lies above the
// interfaces: it registers the check at start-up; without it the returns
// check no times.

class CRegelHinweisListe;
class CZeitraster;

using ZeitrasterPruefungFn = int (*)(int tag, const CZeitraster& raster, CRegelHinweisListe* hinweise);
struct CZeitrasterPruefungHaken {
    using Typ = ZeitrasterPruefungFn;
};
