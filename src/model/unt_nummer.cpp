// Lesson numbers: a new number (AssignNr) and a number of its own for a
// lesson added as a copy (EnsureUniqueNr). In database mode the numbers come
// from the reserve of the database service.

#include "base/periodenzahl.h"
#include "model/aktuelleperiode.h"
#include "model/periodenwechsel.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/untperioden.h"

namespace {

// The highest lesson number + 1 (1 without a lesson list).
int NaechsteFreieNr()
{
    const CUntListe* liste = GetUntListe();
    return (liste == nullptr ? 0 : liste->GetMaxNr()) + 1;
}

}  // namespace

void CUnt::AssignNr(int flags)
{
    if (!IsUntDbModus()) {
        m_nNummer = NaechsteFreieNr();
        return;
    }
    ReservierteUntNummer reserviert;
    if (!NaechsteUntNummer(reserviert, true)) return;
    m_nDbNummer = reserviert.nummer;
    m_nNummer = reserviert.nummer;
    m_nDbZaehler = reserviert.zaehler;
    CUntDbDienst* dienst = GetUntDbDienst();
    if ((flags & 1) != 0 && dienst->IsSynchron()) {
        dienst->UpdateDb(*this, CUntDbDienst::kAktionUnt, 0, CUntDbDienst::kModusNeu, 0);
    }
}

void CUnt::EnsureUniqueNr()
{
    CUntListe* liste = GetUntListe();
    const int alt = m_nNummer;
    int kandidat = 0;
    if (IsUntDbModus()) {
        ReservierteUntNummer reserviert;
        if (NaechsteUntNummer(reserviert, false)) kandidat = reserviert.nummer;
    } else {
        kandidat = NaechsteFreieNr();
    }
    m_nNummer = kandidat;
    if (liste == nullptr || liste->FindByNr(alt, 0) == nullptr) m_nNummer = alt;

    if (GetPeriodenZahl() <= 1) {
        if (m_nNummer == kandidat) AssignNr(1);
        return;
    }
    if (m_pPerioden != nullptr) {
        const int periode = AktuellePeriode();
        CUnt* kopie = m_pPerioden->GetUnt(periode);
        if (kopie == this) {
            m_nNummer = alt;
            return;
        }
        if (kopie == nullptr || kopie->IsGeloescht()) {
            m_nNummer = alt;
            m_pPerioden->SetUnt(this, periode);
            if (kopie != nullptr && liste != nullptr) liste->Destroy(kopie);
            return;
        }
        m_pPerioden = nullptr;
        AssignNr(1);
    }
    PeriodenWechseln(AktuellePeriode(), AktuellePeriode(), 0);
}
