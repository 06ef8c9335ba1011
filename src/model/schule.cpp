#include "model/schule.h"

#include <memory>
#include <utility>

#include "model/daten.h"
#include "model/schuljahr.h"
#include "model/schulsuche.h"
#include "model/untliste.h"
#include "model/zeitraster.h"

namespace {

// This thread's current school and, while none is selected, the school the
// thread works on by itself.
thread_local CSchule* t_pAktuell = nullptr;
// Set once the thread's own school has gone at the thread's end: objects
// that outlive it (program-wide ones destroyed at exit) find no school then.
thread_local bool t_bEigeneWeg = false;

struct CEigeneSchule {
    std::unique_ptr<CSchule> schule = std::make_unique<CSchule>();
    CEigeneSchule() = default;
    CEigeneSchule(const CEigeneSchule&) = delete;
    CEigeneSchule& operator=(const CEigeneSchule&) = delete;
    ~CEigeneSchule()
    {
        // An owner may have selected the thread's own school by name.
        if (t_pAktuell == schule.get()) {
            t_pAktuell = nullptr;
            SchulTeileWaehlen(nullptr);
        }
        schule.reset();
        t_bEigeneWeg = true;
    }
};

CSchule& EigeneSchule()
{
    thread_local CEigeneSchule eigene;
    return *eigene.schule;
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

CDaten& CSchule::DatenAnlegen()
{
    m_pDaten = &m_teile.Teil<CDaten>();
    return *m_pDaten;
}

CZeitraster& CSchule::ZeitrasterSuchen()
{
    m_pZeitraster = &AktivesZeitraster(*this);
    return *m_pZeitraster;
}

CUntListe& CSchule::UntListe() { return *static_cast<CUntListe*>(Daten().GetListe('U')); }

CSchule& TheSchule() { return t_pAktuell != nullptr ? *t_pAktuell : EigeneSchule(); }

CSchule* FindeSchule()
{
    if (t_pAktuell != nullptr) return t_pAktuell;
    return t_bEigeneWeg ? nullptr : &EigeneSchule();
}

CSchule* SchuleWaehlen(CSchule* schule)
{
    SchulTeileWaehlen(schule != nullptr ? &schule->m_teile : nullptr);
    return std::exchange(t_pAktuell, schule);
}

CSchulAuswahl::CSchulAuswahl(CSchule& schule) : m_pVorher(SchuleWaehlen(&schule)) {}

CSchulAuswahl::~CSchulAuswahl() { SchuleWaehlen(m_pVorher); }
