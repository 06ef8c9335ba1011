// Reordering a lesson's room rows after the lesson input removed or moved
// rows: the rows, the placements' rooms and the rooms' slots follow.

#include <cstddef>

#include "model/minutenstundenplan.h"
#include "model/kla.h"
#include "model/raum.h"
#include "model/unt.h"

namespace {

// The room list of one placement in the new order; `weg` receives the
// rooms of the rows that are gone.
std::vector<CRaum*> NeueRaeume(const std::vector<CRaum*>& raeume, const std::vector<int>& map, std::size_t anzahl,
                               std::vector<CRaum*>& weg)
{
    std::vector<CRaum*> neu(anzahl, nullptr);
    for (std::size_t i = 0; i < raeume.size() && i < map.size(); ++i) {
        if (map[i] >= 0) {
            neu[static_cast<std::size_t>(map[i])] = raeume[i];
        } else if (raeume[i] != nullptr) {
            weg.push_back(raeume[i]);
        }
    }
    return neu;
}

}  // namespace

int CUnt::ReorderRaumZeilen(const std::vector<CUntRaumZeile>& neu, std::vector<int>& map)
{
    map.assign(m_aRaumZeilen.size(), -1);
    std::vector<CUntRaumZeile> zeilen = neu;
    for (std::size_t i = 0; i < m_aRaumZeilen.size(); ++i) {
        for (std::size_t j = 0; j < neu.size(); ++j) {
            if (neu[j].m_pRaum != m_aRaumZeilen[i].m_pRaum) continue;
            map[i] = static_cast<int>(j);
            zeilen[j] = m_aRaumZeilen[i];
            break;
        }
    }

    const bool minuten = IsMinutenStundenplan();
    CUntStdPos pos;
    NextStd(pos, kStdStart | kStdWoche);
    while (CUntStd* std = NextStd(pos, kStdNurPlatzierte)) {
        std::vector<CRaum*> weg;
        std->m_apRaeume = NeueRaeume(std->m_apRaeume, map, neu.size(), weg);
        if (minuten) continue;
        for (CRaum* raum : weg) ReleaseSlot(*raum, std->m_nStunde);
    }
    if (minuten && m_pMinStd != nullptr) {
        for (const auto& std : m_pMinStd->m_apStd) {
            if (!std->HatTag()) continue;
            std::vector<CRaum*> weg;
            std->m_apRaeume = NeueRaeume(std->m_apRaeume, map, neu.size(), weg);
        }
    }

    SetZeilenAnzahl(static_cast<int>(neu.size()), 1);
    m_aRaumZeilen = std::move(zeilen);
    return static_cast<int>(m_aRaumZeilen.size());
}

void CUnt::SetRaumZeilenSchueler()
{
    for (std::size_t i = 0; i < m_aRaumZeilen.size(); ++i) {
        CUntRaumZeile& zeile = m_aRaumZeilen[i];
        zeile.m_nSchueler = 0;
        for (const CKoppZeile& kopp : m_aKoppZeilen) {
            if (kopp.m_nRaumIndex == i + 1 && kopp.GetSchueler() != 0) {
                zeile.m_nSchueler = static_cast<std::int16_t>(kopp.GetSchueler());
            }
        }
        if (zeile.m_nSchueler == 0 && m_pSchueler != nullptr) {
            zeile.m_nSchueler = static_cast<std::int16_t>(m_pSchueler->m_apStudenten.size());
        }
        if (zeile.m_nSchueler == 0 && m_aRaumZeilen.size() == 1 && m_apKla.size() == 1 && m_apKla[0] != nullptr) {
            zeile.m_nSchueler = static_cast<std::int16_t>(m_apKla[0]->m_nMaennlich + m_apKla[0]->m_nWeiblich);
        }
    }
}
