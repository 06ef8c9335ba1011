#include "app/raumoptbefehl.h"

#include "base/meldung.h"
#include "model/fensterdienste.h"
#include "model/minutenstundenplan.h"
#include "model/periodenverw.h"
#include "model/planungszustand.h"
#include "model/unt.h"
#include "model/untiter.h"
#include "model/untliste.h"
#include "optimiser/optimierung.h"
#include "optimiser/raumoptimierung.h"

namespace {

// A lesson that is neither deleted nor ignored.
bool RaumOptHatUnterricht()
{
    CUntIter iter(TheUntListe(), 0);
    while (const CUnt* unt = iter.Next()) {
        if ((unt->m_nFlags & CUnt::kIgnoriert) == 0) return true;
    }
    return false;
}

}  // namespace

void OnRaumOptimierung(const std::function<void()>& dialog)
{
    if (COptimierung::GetPlanung() != 0) {
        ShowMeldungKurz(-(10005 * 100 + 2));
        return;
    }
    if (!RaumOptHatUnterricht()) {
        ShowMeldungKurz(10025);
        return;
    }
    if (!IsMinutenStundenplan()) {
        if (dialog) dialog();
        return;
    }
    if (ShowMeldungKurz(10501, MB_OKCANCEL) != IDOK) return;
    TheRaumOptimierung().MinutenRaeume();
    if (IFensterDienste* dienste = GetFensterDienste()) dienste->UpdateAllViews(0x2000);
    SetPlanVorbereitung(0);
    ThePeriodenVerw().NotifyAenderung(2);
}
