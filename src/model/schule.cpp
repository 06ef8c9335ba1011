#include "model/schule.h"

#include <memory>
#include <utility>

#include "model/daten.h"
#include "model/schuljahr.h"
#include "model/untliste.h"
#include "model/zeitraster.h"

namespace {

// This thread's current school and, while none is selected, the school the
// thread works on by itself.
thread_local CSchule* t_pAktuell = nullptr;

CSchule& EigeneSchule()
{
    thread_local std::unique_ptr<CSchule> eigene = std::make_unique<CSchule>();
    return *eigene;
}

}  // namespace

CSchule::CSchule()
{
    // The school year is there from the start: the base folder's dates and
    // ranges read it. What it asks while it is made it asks of this school.
    CSchulAuswahl auswahl(*this);
    m_teile.Teil<CSchuljahr>();
}

CSchule::~CSchule()
{
    // Parts that still ask for the school's data while they go find the
    // school current; the parts go newest first.
    CSchulAuswahl auswahl(*this);
    m_teile.Leeren();
}

CDaten& CSchule::Daten()
{
    if (m_pDaten == nullptr) m_pDaten = &m_teile.Teil<CDaten>();
    return *m_pDaten;
}

CZeitraster& CSchule::Zeitraster()
{
    if (m_pZeitraster == nullptr) m_pZeitraster = &AktivesZeitraster(*this);
    return *m_pZeitraster;
}

CUntListe& CSchule::UntListe() { return *static_cast<CUntListe*>(Daten().GetListe('U')); }

CSchule& TheSchule() { return t_pAktuell != nullptr ? *t_pAktuell : EigeneSchule(); }

CSchule* SchuleWaehlen(CSchule* schule)
{
    SchulTeileWaehlen(schule != nullptr ? &schule->m_teile : nullptr);
    return std::exchange(t_pAktuell, schule);
}

CSchulAuswahl::CSchulAuswahl(CSchule& schule) : m_pVorher(SchuleWaehlen(&schule)) {}

CSchulAuswahl::~CSchulAuswahl() { SchuleWaehlen(m_pVorher); }
