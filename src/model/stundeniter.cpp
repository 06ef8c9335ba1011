#include "model/stundeniter.h"

#include <algorithm>

#include "model/daten.h"
#include "model/stpel.h"
#include "model/zeitraster.h"

bool CStundenIter::Start(char art)
{
    m_pListe = art == 'K' || art == 'L' || art == 'R' ? TheDaten().GetListe(art) : nullptr;
    m_nElement = 0;
    m_pElement = nullptr;
    m_nStunde = 0;
    m_pSlot = nullptr;
    m_pUnt = nullptr;
    m_pZrStunde = nullptr;
    return m_pListe != nullptr;
}

bool CStundenIter::NextElement()
{
    m_pElement = nullptr;
    m_nStunde = 0;
    m_pSlot = nullptr;
    m_pUnt = nullptr;
    m_pZrStunde = nullptr;
    while (m_pListe != nullptr && m_nElement < m_pListe->GetSize()) {
        m_pElement = dynamic_cast<CStpEl*>(m_pListe->GetAt(m_nElement++));
        if (m_pElement != nullptr) return true;
    }
    return false;
}

bool CStundenIter::NextStunde(int flags)
{
    if (m_pElement == nullptr) return false;
    const int stunden = std::min(TheZeitraster().GetStunden(), static_cast<int>(m_pElement->m_aSlots.size()) - 1);
    while (m_nStunde < stunden) {
        ++m_nStunde;
        CStpElSlot& slot = m_pElement->m_aSlots[static_cast<std::size_t>(m_nStunde)];
        const bool belegt = slot.m_pUnt != nullptr;
        if ((flags & kNurFreie) != 0 && belegt) continue;
        if ((flags & kNurBelegte) != 0 && !belegt) continue;
        m_pSlot = &slot;
        m_pUnt = slot.m_pUnt;
        m_pZrStunde = TheZeitraster().GetStunde(m_nStunde);
        return true;
    }
    m_pSlot = nullptr;
    m_pUnt = nullptr;
    m_pZrStunde = nullptr;
    return false;
}
