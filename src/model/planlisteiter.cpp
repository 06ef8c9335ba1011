#include "model/planlisteiter.h"

#include <algorithm>
#include <stdexcept>

#include "base/zeitbereich.h"
#include "model/unt.h"
#include "model/untliste.h"

CUnt* CPlanListeIter::Start()
{
    m_nPosition = 0;
    m_pUnt = nullptr;
    m_pStd = nullptr;
    m_nStd = -1;
    m_nZeile = -1;
    return m_pListe->m_apPlanListe.empty() ? nullptr : m_pListe->m_apPlanListe.front();
}

CUnt* CPlanListeIter::NextUnt(int flags)
{
    const auto& planListe = m_pListe->m_apPlanListe;
    m_pStd = nullptr;
    m_nStd = -1;
    m_nZeile = -1;
    while (m_nPosition < planListe.size()) {
        CUnt* unt = planListe[m_nPosition++];
        if ((flags & kBereichAktuell) != 0 && unt->m_pZeitbereich != nullptr) unt->m_pZeitbereich->MakeCurrent(0);
        if ((flags & kMitRaumZeilen) != 0 && unt->m_aRaumZeilen.empty()) continue;
        m_pUnt = unt;
        return unt;
    }
    m_pUnt = nullptr;
    return nullptr;
}

CUntStd* CPlanListeIter::NextStd(int flags)
{
    m_pStd = nullptr;
    m_nZeile = -1;
    if (m_pUnt == nullptr) return nullptr;
    const int anzahl = std::min<int>(m_pUnt->m_nStunden, static_cast<int>(m_pUnt->m_aStd.size()));
    while (++m_nStd < anzahl) {
        CUntStd& eintrag = m_pUnt->m_aStd[static_cast<std::size_t>(m_nStd)];
        if ((flags & kNurPlatzierte) != 0 && eintrag.m_nStunde <= 0) continue;
        if (eintrag.m_apRaeume.empty() || m_pUnt->m_aRaumZeilen.empty()) throw std::out_of_range("CPlanListeIter::NextStd");
        m_pStd = &eintrag;
        return m_pStd;
    }
    return nullptr;
}

int CPlanListeIter::NextRaumZeile(int flags)
{
    if (m_pStd == nullptr) return -1;
    const int zeilen = static_cast<int>(m_pStd->m_apRaeume.size());
    while (++m_nZeile < zeilen) {
        if ((flags & kAuchLeere) != 0 || m_pStd->m_apRaeume[static_cast<std::size_t>(m_nZeile)] != nullptr) return m_nZeile;
    }
    return -1;
}

CRaum* CPlanListeIter::GetRaum() const
{
    if (m_pStd == nullptr || m_nZeile < 0 || static_cast<std::size_t>(m_nZeile) >= m_pStd->m_apRaeume.size()) return nullptr;
    return m_pStd->m_apRaeume[static_cast<std::size_t>(m_nZeile)];
}
