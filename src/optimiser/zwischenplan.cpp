// The first whole plan of a run, completed beside it on a copy of the
// school: from the start plan before the first series, and from the best
// plans of the series of strategies C and D that place a share of the hours.

#include "model/schule.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "optimiser/optbericht.h"
#include "optimiser/optimierung.h"
#include "optimiser/stufenzeiten.h"
#include "optimiser/optlauf.h"
#include "optimiser/reparatur.h"

namespace {

bool OffeneStunden()
{
    for (const CUnt* unt : TheUntListe().m_apPlanListe) {
        if (unt->m_nOffen != 0) return true;
    }
    return false;
}

}  // namespace

void COptimierung::ZwischenplanRechnen()
{
    const COptStufenUhr uhr(m_StufenZeiten, COptStufenZeiten::kVervollstaendigen);
    if (!m_bZwischenplanSuchen || m_Zwischenplan || m_pBericht == nullptr || Gestoppt()) return;
    if (!OffeneStunden() && FalschPlatzierteStunden() == 0) return;
    COptLauf lauf;
    if (!lauf.Kopieren(TheSchule(), *m_pBericht) || !lauf.Vervollstaendigen(*this, *m_pBericht)) return;
    m_Zwischenplan = lauf.VariantePlan();
    m_ZwischenZeile = lauf.VarianteZeile();
}

void COptimierung::ZwischenplanWaehlen()
{
    if (!Gestoppt() || !m_Zwischenplan || !OffeneStunden()) return;
    m_Ergebnisse.ApplyTo(*m_Zwischenplan);
    m_Ergebnisse.m_Aktuell = m_ZwischenZeile;
}

void COptimierung::VarianteVervollstaendigen()
{
    m_nProzent = 0;
    m_bBedingtFix = true;
    m_bNurVervollstaendigen = true;
    VarianteAllein(1);
    m_bNurVervollstaendigen = false;
}

bool COptLauf::Vervollstaendigen(const COptimierung& auftrag, IOptBericht& bericht)
{
    const CSchulAuswahl schule(*m_pKopie);
    const COptKontextAuswahl kontext(m_Kontext);
    COptimierung* opt = NebenherBeginnen(auftrag, 1);
    if (opt == nullptr) return false;
    opt->VarianteVervollstaendigen();
    if (opt->Gestoppt() || OffeneStunden() || FalschPlatzierteStunden() != 0) return false;
    bericht.PlanVollstaendig(auftrag.m_nSerie, opt->m_Ergebnisse.m_Aktuell);
    return true;
}
