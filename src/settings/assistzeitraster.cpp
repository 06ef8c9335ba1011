#include "settings/assistzeitraster.h"

#include <memory>

#include "base/meldung.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/zeitraster.h"
#include "model/zeitrasteruebernahme.h"

bool CAssistZeitraster::OnDaysChange(int wert)
{
    if (wert < 1 || wert > CZeitrasterDaten::kMaxTage || wert == TheZeitraster().m_nTage) return false;
    m_nTage = wert;
    m_bPending = true;
    return true;
}

bool CAssistZeitraster::OnPeriodsChange(int wert)
{
    if (wert < 1 || wert > CZeitrasterDaten::kMaxPerioden || wert == TheZeitraster().m_nStundenProTag) return false;
    m_nPerioden = wert;
    m_bPending = true;
    return true;
}

bool CAssistZeitraster::OnAfternoonChange(int wert)
{
    const CZeitraster& raster = TheZeitraster();
    if (wert < 0 || wert > CZeitrasterDaten::kMaxPerioden || wert == raster.m_nNachmittag) return false;
    const int grenze = m_nPerioden != -1 ? m_nPerioden : raster.m_nStundenProTag;
    if (wert > grenze) {
        ShowMeldung(61579);
        return false;
    }
    m_nNachmittag = wert;
    m_bPending = true;
    return true;
}

bool CAssistZeitraster::CommitZeitraster()
{
    if (!m_bPending) return false;
    const CZeitraster& raster = TheZeitraster();
    const int tage = m_nTage != -1 ? m_nTage : raster.m_nTage;
    const int perioden = m_nPerioden != -1 ? m_nPerioden : raster.m_nStundenProTag;
    const int nachmittag = m_nNachmittag != -1 ? m_nNachmittag : raster.m_nNachmittag;
    ApplyDimensions(tage, perioden, nachmittag);
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->SetModifiedFlag(true);
    Zuruecksetzen();
    return true;
}

void CAssistZeitraster::Zuruecksetzen()
{
    m_nTage = m_nPerioden = m_nNachmittag = -1;
    m_bPending = false;
}

void CAssistZeitraster::ApplyDimensions(int tage, int perioden, int nachmittag)
{
    auto neu = std::make_unique<CZeitraster>();
    neu->Copy(TheZeitraster());
    neu->SetDimensions(tage, perioden, nachmittag);
    ZeitrasterUebernehmen(*neu);
}
