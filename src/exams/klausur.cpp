#include "exams/klausur.h"

#include "model/raum.h"
#include "model/schule.h"

std::string CKlausur::GetRaumText(int slot) const
{
    std::string text;
    if (slot < 0 || static_cast<std::size_t>(slot) >= m_aAufsichten.size()) return text;
    for (const CRaum* raum : m_aAufsichten[static_cast<std::size_t>(slot)].apRaeume) {
        if (raum == nullptr) continue;
        if (!text.empty()) text += ",";
        text += raum->m_strName;
    }
    return text;
}

CKlausurIter::CKlausurIter(int flags) : m_nFlags(flags)
{
    const CKlausurListe& liste = TheKlausurListe();
    if ((flags & kAuswahl) != 0) {
        m_apListe = liste.m_apAuswahl;
    } else {
        for (const auto& klausur : liste.m_apKlausuren) m_apListe.push_back(klausur.get());
    }
}

CKlausur* CKlausurIter::Next()
{
    while (m_nPos < m_apListe.size()) {
        CKlausur* klausur = m_apListe[m_nPos++];
        if (klausur == nullptr || (klausur->m_bGeloescht && (m_nFlags & kAuchGeloeschte) == 0)) continue;
        return klausur;
    }
    return nullptr;
}

CKlausurListe& TheKlausurListe() { return TheSchule().Teil<CKlausurListe>(); }
