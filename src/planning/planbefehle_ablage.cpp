// Dragged hours dropped on the list of unplaced lessons leave the timetable.

#include <vector>

#include "base/ziehinfo.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"
#include "planning/minutstp.h"
#include "planning/pdlgstp.h"
#include "planning/planbefehle.h"

bool CPDlgBefehle::CanDrop()
{
    const CDragInfo* drag = GetCurrentDrag();
    if (drag == nullptr || drag->GetObjects().empty()) return false;
    if (drag->GetKind() == CPDlgStp::kZiehVerplant) return true;
    if (drag->GetKind() != CPDlgStp::kZiehUnverplant) return false;
    const auto* unt = static_cast<const CUnt*>(drag->GetObjects().front().first);
    return unt != nullptr && unt->CountOffeneStd() != unt->m_nStunden;
}

int CPDlgBefehle::EntplanDropped()
{
    const CDragInfo* drag = GetCurrentDrag();
    if (drag == nullptr || !CanDrop()) return 0;
    // The dragged lesson must be one the grid may change. The drag hands
    // out its objects read-only; the lessons are the document's own.
    const void* erstes = drag->GetObjects().front().first;
    CUnt* gezogen = nullptr;
    if (drag->GetKind() == CPDlgStp::kZiehVerplant) {
        if (erstes != nullptr) gezogen = static_cast<const CZiehStunde*>(erstes)->pUnt;
    } else {
        gezogen = const_cast<CUnt*>(static_cast<const CUnt*>(erstes));
    }
    if (!m_Raster.CheckZiehUnt(gezogen)) return 0;
    int weg = 0;
    if (drag->GetKind() == CPDlgStp::kZiehVerplant) {
        for (const auto& [objekt, name] : drag->GetObjects()) {
            const auto* eintrag = static_cast<const CZiehStunde*>(objekt);
            if (eintrag == nullptr || eintrag->pUnt == nullptr) continue;
            weg += EntplanLauf(*eintrag->pUnt, eintrag->nStunde, eintrag->nAnzahl, eintrag->nTag, eintrag->nMinute);
        }
        return weg;
    }
    return gezogen != nullptr ? EntplanAlle(*gezogen) : 0;
}

int CPDlgBefehle::EntplanLauf(CUnt& unt, int stunde, int anzahl, int tag, int beginn)
{
    if (CMinutStp::IstMinutenModus()) {
        CUntStd* std = unt.FindStdBySlot(tag, beginn);
        if (std == nullptr) return 0;
        const int vorher = unt.m_pMinStd != nullptr ? unt.m_pMinStd->GetAnzahl() : 0;
        const CZrTagDef* def = TheZeitraster().GetTagDef(tag);
        EntplanUnt(unt, def != nullptr && def->m_nErsteStunde > 0 ? def->m_nErsteStunde : stunde, beginn, 0x01);
        return unt.m_pMinStd != nullptr && unt.m_pMinStd->GetAnzahl() < vorher ? 1 : 0;
    }
    int weg = 0;
    for (int s = stunde; s < stunde + anzahl; ++s) {
        const CUntStd* std = unt.GetStd(s);
        if (std == nullptr || !std->IstPlatziert()) break;
        EntplanUnt(unt, s, 0, 0x01);
        if (unt.GetStd(s) == nullptr) ++weg;
    }
    return weg;
}

int CPDlgBefehle::EntplanAlle(CUnt& unt)
{
    // Each placement is tried once: a refused removal (a fixed hour the user
    // keeps) does not stop the walk and is not tried again.
    int weg = 0;
    if (CMinutStp::IstMinutenModus()) {
        if (unt.m_pMinStd == nullptr) return 0;
        std::vector<std::pair<int, int>> platzierungen;
        for (const auto& std : unt.m_pMinStd->m_apStd) {
            if (std != nullptr && std->HatTag()) platzierungen.emplace_back(std->m_nTag, std->m_nBeginn);
        }
        for (const auto& [tag, beginn] : platzierungen) {
            CUntStd* std = unt.FindStdBySlot(tag, beginn);
            if (std == nullptr) continue;
            const int vorher = unt.m_pMinStd->GetAnzahl();
            EntplanLauf(unt, 0, 1, tag, beginn);
            if (unt.m_pMinStd->GetAnzahl() < vorher) ++weg;
        }
        return weg;
    }
    std::vector<int> slots;
    for (const CUntStd& std : unt.m_aStd) {
        if (std.IstPlatziert()) slots.push_back(std.m_nStunde);
    }
    for (const int stunde : slots) {
        EntplanUnt(unt, stunde, 0, 0x01);
        const CUntStd* std = unt.GetStd(stunde);
        if (std == nullptr || !std->IstPlatziert()) ++weg;
    }
    return weg;
}
