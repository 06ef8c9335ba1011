// The lesson's copies for the periods of the school year: finding them,
// carrying an edit over to the periods that descend from the active period,
// deleting them there, and repairing the element copies a copy refers to.

#include <algorithm>

#include "base/periodenzahl.h"
#include "model/elperioden.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/periodenverw.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/untperioden.h"

namespace {

// The periods that descend from the active period, in list order; empty
// without an active period.
std::vector<CPeriode*> TochterPerioden()
{
    std::vector<CPeriode*> toechter;
    if (const CPeriode* aktiv = ThePeriodenVerw().m_pAktivePeriode) aktiv->GetTochterPerioden(toechter);
    return toechter;
}

// Storing the active period's data gives the lesson its period table.
void TabelleSicherstellen(CUnt& unt)
{
    if (unt.m_pPerioden != nullptr) return;
    CPeriodenVerw& verw = ThePeriodenVerw();
    verw.Wechseln(verw.m_pAktivePeriode, verw.m_pAktivePeriode, 0);
}

}  // namespace

CUnt* CUnt::GetPeriodenKopie(int periode)
{
    if (m_pPerioden == nullptr) return this;
    if (periode < 0) return nullptr;
    return m_pPerioden->GetUnt(periode);
}

int CUnt::GetDbNr()
{
    if (m_nDbNummer == 0 && m_pPerioden != nullptr) m_nDbNummer = m_pPerioden->m_nDbNummer;
    return m_nDbNummer;
}

int CUnt::CollectTochterKopien(std::vector<CUnt*>& result)
{
    result.clear();
    if (GetPeriodenZahl() < 2) return 0;
    TabelleSicherstellen(*this);
    if (m_pPerioden == nullptr) return 0;
    for (const CPeriode* periode : TochterPerioden()) {
        CUnt* kopie = m_pPerioden->GetUnt(periode->m_nIndex);
        if (kopie != nullptr && !kopie->IsGeloescht()) result.push_back(kopie);
    }
    return static_cast<int>(result.size());
}

int CUnt::LoescheTochterKopien()
{
    if (GetPeriodenZahl() < 2) return 0;
    std::vector<CUnt*> kopien;
    CollectTochterKopien(kopien);
    for (CUnt* kopie : kopien) {
        CDb::UpdateDb(*kopie, CDb::kAktionUnt, 0, CDb::kModusLoeschen, 0);
        kopie->m_nFlags2 |= kGeloescht;
    }
    return static_cast<int>(kopien.size());
}

int CUnt::CopyToPerioden()
{
    if (GetPeriodenZahl() < 2) return 0;
    TabelleSicherstellen(*this);
    CUntPerioden* tabelle = m_pPerioden;
    CUntListe* liste = GetUntListe();
    if (tabelle == nullptr || liste == nullptr) return 0;
    int geschrieben = 0;
    for (const CPeriode* periode : TochterPerioden()) {
        const int p = periode->m_nIndex;
        CUnt* ziel = tabelle->GetUnt(p);
        if (ziel == this) continue;
        std::unique_ptr<CUnt> gesichert;
        if (ziel == nullptr) {
            ziel = liste->AddKopie(std::make_unique<CUnt>());
        } else {
            // The period keeps its own placements.
            gesichert = std::make_unique<CUnt>();
            gesichert->CopyStd(*ziel);
        }
        // The students' course choices belong to their own periods: the
        // copy duplicates none.
        liste->m_nKopieWort |= CUntListe::kKopieOhneKurswahlen;
        ziel->CopyFrom(*this);
        if (gesichert != nullptr) ziel->CopyStd(*gesichert);
        tabelle->SetUnt(ziel, p);
        CDb::UpdateDb(*ziel, CDb::kAktionUnt, 0, CDb::kModusAendern, CDb::kOptionPeriodenKopie);
        ++geschrieben;
    }
    return geschrieben;
}

template <class T>
void CUnt::RepariereElementKopien(const std::vector<T*>& elemente, int periode)
{
    for (T* element : elemente) RepariereElementKopie(element, periode);
}
template void CUnt::RepariereElementKopien<CKla>(const std::vector<CKla*>&, int);
template void CUnt::RepariereElementKopien<CLe>(const std::vector<CLe*>&, int);

void CUnt::RepariereKopien(int periode)
{
    RepariereElementKopien(m_apKla, periode);
    RepariereElementKopien(m_apLe, periode);
}

void CUnt::RepariereElementKopie(CElement* element, int periode)
{
    auto* stpEl = dynamic_cast<CStpEl*>(element);
    if (element == nullptr || periode < 0) return;
    CElPerioden* gruppe = stpEl != nullptr ? stpEl->m_pPerioden : nullptr;
    if (!element->IsGeloescht() && (gruppe == nullptr || stpEl->m_nPeriode == periode)) return;
    if (gruppe == nullptr) return;
    CElement* listenElement = gruppe->m_pListenElement;
    if (listenElement != nullptr && !listenElement->IsGeloescht()) return;
    const auto lebendig = std::find_if(gruppe->m_apKopien.begin(), gruppe->m_apKopien.end(), [](const auto& k) { return !k->IsGeloescht(); });
    if (lebendig == gruppe->m_apKopien.end()) return;
    CElement* kopie = lebendig->get();
    gruppe->SetKopie(kopie, periode, CElPerioden::kListenElementLassen);
    listenElement = gruppe->m_pListenElement;
    if (listenElement == nullptr) return;
    listenElement->CopyFrom(*kopie, 0);
    if (auto* liste = dynamic_cast<CStpEl*>(listenElement)) {
        liste->m_pPerioden = gruppe;
        liste->m_nPeriode = static_cast<std::uint8_t>(periode);
    }
}
