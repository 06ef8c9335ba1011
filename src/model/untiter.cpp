// The lesson iterators over the lesson list and over the lesson numbers.

#include "model/untiter.h"

#include "base/periodenzahl.h"
#include "base/zeitbereich.h"
#include "model/periodenverw.h"
#include "model/untliste.h"
#include "model/untperioden.h"
#include "model/detail/untinaktiv.h"

namespace {


}  // namespace

void CUntIter::Init(CUntListe& liste, int flags)
{
    m_pListe = &liste;
    m_nFlags = static_cast<std::uint8_t>(flags);
    m_nIndex = -1;
}

bool CUntIter::Passt(CUnt& unt) const
{
    if (unt.IsGeloescht()) return false;
    if ((m_nFlags & kOhneInaktive) != 0 && IstUntInaktiv(unt)) return false;
    if ((m_nFlags & kBereichAktuell) != 0 && unt.m_pZeitbereich != nullptr) unt.m_pZeitbereich->MakeCurrent(0);
    return (m_nFlags & kMitRaumZeilen) == 0 || !unt.m_aRaumZeilen.empty();
}

CUnt* CUntIter::Next()
{
    const int ende = m_pListe->GetCount();
    while (++m_nIndex < ende) {
        CUnt* unt = m_pListe->GetUnt(m_nIndex);
        if (unt == nullptr || unt->IsGeloescht()) continue;
        if ((m_nFlags & kNurInaktive) != 0 && !IstUntInaktiv(*unt)) continue;
        if (Passt(*unt)) return unt;
    }
    return nullptr;
}

CUnt* CUntIter::FindNr(int nummer)
{
    const int ende = m_pListe->GetCount();
    for (int i = 0; i < ende; ++i) {
        CUnt* unt = m_pListe->GetUnt(i);
        if (unt != nullptr && unt->m_nNummer == nummer && Passt(*unt)) return unt;
    }
    return nullptr;
}

CUntNrIter::CUntNrIter(int flags)
    : m_bOhneInaktive((flags & kOhneInaktive) != 0), m_bPerioden(GetPeriodenZahl() > 1)
{
    m_nEnde = m_bPerioden ? static_cast<int>(ThePeriodenVerw().m_apUntPerioden.size()) : TheUntListe().GetCount();
}

bool CUntNrIter::Passt(const CUnt* unt) const
{
    return unt != nullptr && !unt->IsGeloescht() && !(m_bOhneInaktive && IstUntInaktiv(*unt));
}

bool CUntNrIter::Weiter()
{
    m_pUnt = nullptr;
    m_pTabelle = nullptr;
    while (++m_nIndex < m_nEnde) {
        if (!m_bPerioden) {
            CUnt* unt = TheUntListe().GetUnt(m_nIndex);
            if (!Passt(unt)) continue;
            m_pUnt = unt;
            return true;
        }
        const auto& tabellen = ThePeriodenVerw().m_apUntPerioden;
        if (static_cast<std::size_t>(m_nIndex) >= tabellen.size()) break;
        CUntPerioden* tabelle = tabellen[static_cast<std::size_t>(m_nIndex)].get();
        for (const CUnt* kopie : tabelle->m_apKopien) {
            if (!Passt(kopie)) continue;
            m_pTabelle = tabelle;
            return true;
        }
    }
    return false;
}

int CUntNrIter::NextNr()
{
    if (!Weiter()) return 0;
    return m_pUnt != nullptr ? m_pUnt->m_nNummer : m_pTabelle->m_nNummer;
}

int CUntNrIter::NextKopien(std::vector<CUnt*>& kopien)
{
    kopien.clear();
    if (!Weiter()) return 0;
    if (m_pUnt != nullptr) {
        kopien.push_back(m_pUnt);
    } else {
        for (CUnt* kopie : m_pTabelle->m_apKopien) {
            if (Passt(kopie)) kopien.push_back(kopie);
        }
    }
    return static_cast<int>(kopien.size());
}
