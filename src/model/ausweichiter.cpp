#include "model/ausweichiter.h"

#include "model/raum.h"

CAusweichIter::CAusweichIter(CRaum* raum, int anzahl)
    : m_pStart(raum),
      m_pErster(raum != nullptr ? raum->GetAusweichraum() : nullptr),
      m_pNaechster(raum),
      m_nRest(anzahl == 0 ? CRaum::kMaxKette : anzahl)
{
}

CRaum* CAusweichIter::Next(int flags)
{
    while (m_pNaechster != nullptr && m_nRest > 0) {
        CRaum* raum = m_pNaechster;
        --m_nRest;
        CRaum* folgender = raum->GetAusweichraum();
        // Back at the start or at the first alternative: the chain is a cycle.
        if (folgender == m_pStart || (raum != m_pStart && folgender == m_pErster)) folgender = nullptr;
        m_pNaechster = folgender;
        if ((flags & kOhneMarkierte) != 0 && (raum->m_nRaumFlags & CRaum::kSlotMarke) != 0) continue;
        return raum;
    }
    m_pNaechster = nullptr;
    return nullptr;
}
