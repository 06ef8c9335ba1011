#include "optimiser/schulzuordnung.h"

#include "model/daten.h"
#include "model/elliste.h"
#include "model/raum.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untliste.h"

std::optional<CSchulZuordnung> CSchulZuordnung::Erstellen(CSchule& kopie, CSchule& schule)
{
    CSchulZuordnung zuordnung;
    const auto vonUnt = kopie.UntListe().Unterrichte();
    const auto nachUnt = schule.UntListe().Unterrichte();
    if (vonUnt.size() != nachUnt.size()) return std::nullopt;
    for (std::size_t i = 0; i < vonUnt.size(); ++i) {
        if (vonUnt[i]->m_nNummer != nachUnt[i]->m_nNummer) return std::nullopt;
        zuordnung.m_Unterrichte.emplace(vonUnt[i].get(), nachUnt[i].get());
    }
    const CElListe* vonRaeume = kopie.Daten().GetListe('R');
    const CElListe* nachRaeume = schule.Daten().GetListe('R');
    if ((vonRaeume == nullptr) != (nachRaeume == nullptr)) return std::nullopt;
    if (vonRaeume == nullptr) return zuordnung;
    if (vonRaeume->GetSize() != nachRaeume->GetSize()) return std::nullopt;
    for (int i = 0; i < vonRaeume->GetSize(); ++i) {
        const auto* von = dynamic_cast<const CRaum*>(vonRaeume->GetAt(i));
        auto* nach = dynamic_cast<CRaum*>(nachRaeume->GetAt(i));
        if (von == nullptr || nach == nullptr || von->m_strName != nach->m_strName) return std::nullopt;
        zuordnung.m_Raeume.emplace(von, nach);
    }
    return zuordnung;
}

CUnt* CSchulZuordnung::Unt(const CUnt* kopie) const
{
    const auto it = m_Unterrichte.find(kopie);
    return it != m_Unterrichte.end() ? it->second : nullptr;
}

CRaum* CSchulZuordnung::Raum(const CRaum* kopie) const
{
    const auto it = m_Raeume.find(kopie);
    return it != m_Raeume.end() ? it->second : nullptr;
}
