#include "model/importuebernahme.h"

#include "base/programm.h"
#include "base/texttabelle.h"
#include "model/automeldungen.h"
#include "model/dokumentaenderung.h"
#include "model/imexsatzkern.h"
#include "model/periodenverw.h"
#include "model/schule.h"

namespace {

struct CSchulStandHaken {
    using Typ = const SSchulStandHalter*;
};

// The import runs of one school: how deep they nest, and whether one that
// ended failed.
struct CImportLaeufe {
    int tiefe = 0;
    bool fehlgeschlagen = false;
};

// What a reader put into the active period's lists goes into the periods'
// copies; without two periods only the mark is set.
void PeriodenUebernehmen()
{
    CPeriodenVerw& perioden = ThePeriodenVerw();
    if (perioden.m_pAktivePeriode != nullptr) perioden.Wechseln(perioden.m_pAktivePeriode, nullptr, 0);
    MarkDokumentGeaendert();
}

}  // namespace

const SSchulStandHalter* SetSchulStandHalter(const SSchulStandHalter* halter)
{
    return TheDienste().SetFn<CSchulStandHaken>(halter);
}

CImportLauf::CImportLauf()
{
    CImportLaeufe& laeufe = TheSchule().Teil<CImportLaeufe>();
    m_bAussen = laeufe.tiefe++ == 0;
    if (!m_bAussen) return;
    laeufe.fehlgeschlagen = false;
    const SSchulStandHalter* halter = TheDienste().GetFn<CSchulStandHaken>();
    if (halter != nullptr && halter->sichern != nullptr) m_Stand = halter->sichern();
}

void CImportLauf::Uebernehmen(bool geaendert)
{
    if (m_bUebernommen) return;
    m_bUebernommen = true;
    if (geaendert) PeriodenUebernehmen();
}

CImportLauf::~CImportLauf()
{
    CImportLaeufe& laeufe = TheSchule().Teil<CImportLaeufe>();
    --laeufe.tiefe;
    if (!m_bUebernommen) laeufe.fehlgeschlagen = true;
    if (!m_bAussen || !laeufe.fehlgeschlagen) return;
    laeufe.fehlgeschlagen = false;
    const SSchulStandHalter* halter = TheDienste().GetFn<CSchulStandHaken>();
    if (m_Stand.empty() || halter == nullptr || halter->zuruecksetzen == nullptr) return;
    try {
        halter->zuruecksetzen(m_Stand);
        constexpr int kText = CImExSatzKern::kTextAblehnung;
        AutoMeldungIdText(kText, LinguaText(kText, 16), IAutoMeldungen::kFehler);
    } catch (...) {
        // A destructor throws nothing; the school keeps what was read.
    }
}
