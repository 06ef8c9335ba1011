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

CKlausurListe& TheKlausurListe() { return TheSchule().Teil<CKlausurListe>(); }
