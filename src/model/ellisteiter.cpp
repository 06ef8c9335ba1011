#include "model/ellisteiter.h"

#include "model/daten.h"

void CElListeIter::Start(char art)
{
    m_pListe = TheDaten().GetListe(art);
    Rewind();
}

void CElListeIter::Rewind()
{
    m_nNaechster = 0;
    m_pElement = nullptr;
    m_nAnzahl = m_pListe != nullptr ? m_pListe->GetSize() : 0;
    m_nGenommen = 0;
}

CElement* CElListeIter::Next(int flags)
{
    while (m_pListe != nullptr && m_nGenommen < m_nAnzahl) {
        ++m_nGenommen;
        CElement* element = m_pListe->GetAt(m_nNaechster++);
        if (element == nullptr) continue;
        if ((flags & kOhneIgnorierte) != 0 && element->IsIgnoriert()) continue;
        if ((flags & kMitGeloeschten) == 0 && element->IsGeloescht()) continue;
        if ((flags & kMitUnbenannten) == 0 && (element->m_strName.empty() || element->m_strName == ".")) continue;
        m_pElement = element;
        return element;
    }
    m_pElement = nullptr;
    return nullptr;
}

int CElListeIter::Count(int flags)
{
    Rewind();
    int anzahl = 0;
    while (Next(flags) != nullptr) ++anzahl;
    Rewind();
    return anzahl;
}
