#include "timetable/klassengruppe.h"

#include "model/ellisteiter.h"
#include "model/kla.h"

CKla* CKlassenGruppe::NaechsteKlasse(std::string_view gruppe, int option)
{
    if (option == kNeuBeginnen) {
        m_Iter.Start('K');
        return nullptr;
    }
    if (option != kNaechste || gruppe.empty()) return nullptr;
    while (CElement* element = m_Iter.Next(CElListeIter::kOhneIgnorierte)) {
        auto* kla = dynamic_cast<CKla*>(element);
        if (kla != nullptr && !kla->GetGruppe(gruppe).empty()) return kla;
    }
    return nullptr;
}

void CKlassenGruppe::SammleGruppen(std::vector<CKla*>& liste, bool htmlAusgabe)
{
    liste.clear();
    constexpr std::uint8_t kBeide = CKla::kGruppeErste | CKla::kGruppeWeitere;
    std::vector<CKla*> klassen;
    CElListeIter alle('K');
    while (CElement* element = alle.Next(0)) {
        if (auto* kla = dynamic_cast<CKla*>(element)) {
            kla->m_nKlaFlagsC = static_cast<std::uint8_t>(kla->m_nKlaFlagsC & ~kBeide);
            klassen.push_back(kla);
        }
    }
    for (CKla* kla : klassen) {
        if ((kla->m_nKlaFlagsC & CKla::kGruppeWeitere) != 0) continue;
        const std::string gruppe = kla->GetGruppe({});
        if (gruppe.empty()) continue;
        kla->m_nKlaFlagsC |= CKla::kGruppeErste;
        CKlassenGruppe gruppen;
        gruppen.NaechsteKlasse(gruppe, kNeuBeginnen);
        while (CKla* weitere = gruppen.NaechsteKlasse(gruppe, kNaechste)) {
            if (weitere == kla) continue;
            weitere->m_nKlaFlagsC |= htmlAusgabe ? CKla::kGruppeErste : CKla::kGruppeWeitere;
            liste.push_back(weitere);
        }
    }
}

std::string CKlassenGruppe::Text(std::string_view gruppe)
{
    std::string text;
    if (gruppe.empty()) return text;
    CKlassenGruppe gruppen;
    gruppen.NaechsteKlasse(gruppe, kNeuBeginnen);
    while (CKla* kla = gruppen.NaechsteKlasse(gruppe, kNaechste)) {
        if (!text.empty()) text += '+';
        text += kla->m_strName;
    }
    return text;
}
