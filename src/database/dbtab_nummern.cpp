// The accessor base: ids and sort numbers of the elements, the order of the
// list and of the element array, and the reserved id block.

#include <algorithm>
#include <set>
#include <utility>

#include "database/dbelement0.h"
#include "database/dbtab.h"
#include "database/dbsitzung.h"
#include "database/dbtabtableinfo.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/elperioden.h"
#include "model/stpel.h"

void CDbTab::SetzeNummer(std::int32_t wert, bool sortId)
{
    CElement* element = m_pCurElement;
    if (element == nullptr) return;
    const auto setzen = [&](CElement* ziel) {
        if (ziel != nullptr) (sortId ? ziel->m_nNummer2 : ziel->m_nNummer) = wert;
    };
    setzen(element);
    if (!IsPerTerm()) return;
    auto* stpEl = dynamic_cast<CStpEl*>(element);
    CElPerioden* gruppe = stpEl != nullptr ? stpEl->m_pPerioden : nullptr;
    if (gruppe == nullptr) return;
    (sortId ? gruppe->m_nNummer2 : gruppe->m_nNummer) = wert;
    setzen(gruppe->m_pListenElement);
    setzen(gruppe->GetEintrag(stpEl->m_nPeriode));
}

void CDbTab::SetElementId(std::int32_t id) { SetzeNummer(id, false); }

void CDbTab::SetSortId(std::int32_t sortId) { SetzeNummer(sortId, true); }

void CDbTab::AssignMissingIds()
{
    FillSortArray();
    std::int32_t hoechste = 0;
    for (bool ende = First(2) || Next(0); !ende; ende = Next(0)) hoechste = std::max(hoechste, GetElementId());
    for (bool ende = First(2) || Next(0); !ende; ende = Next(0)) {
        if (GetElementId() == 0) SetElementId(++hoechste);
    }
}

void CDbTab::RenumberIds()
{
    FillSortArray();
    std::int32_t hoechste = 0;
    std::set<std::int32_t> vergeben;
    for (bool ende = First(2) || Next(0); !ende; ende = Next(0)) {
        hoechste = std::max(hoechste, GetElementId());
        vergeben.insert(GetElementId());
    }
    // An element without id takes the id it would like where that is free
    // (a lesson its number), else the next above the highest; a per-term
    // copy without id takes the id of its container's first copy.
    std::int32_t sortNr = 0;
    std::int32_t neueId = 0;
    for (bool ende = First(2) || Next(0); !ende; ende = Next(0)) {
        const bool ohneId = GetElementId() == 0;
        if (!(IsPerTerm() && IsSameTermOwner())) {
            ++sortNr;
            neueId = GetElementId();
            if (ohneId) {
                const std::int32_t wunsch = GetPreferredId();
                neueId = wunsch > 0 && !vergeben.contains(wunsch) ? wunsch : ++hoechste;
                hoechste = std::max(hoechste, neueId);
                vergeben.insert(neueId);
            }
        }
        SetSortId(sortNr);
        if (ohneId) SetElementId(neueId);
    }
    SortArray(1);
}

void CDbTab::WriteSortIds()
{
    CDbElement0* satz = Satz();
    if (satz == nullptr) return;
    RenumberIds();
    SetFilter(-1, 0);
    if (!OpenRecordset(0)) return;
    while (!m_bEof) {
        SetCurrentElement(FindMemElement(*satz));
        const std::int32_t sortId = GetSortId();
        if (sortId != satz->m_SortId) {
            satz->Edit();
            satz->m_SortId = sortId;
            satz->Update();
        }
        MoveNext();
    }
    satz->Close();
}

void CDbTab::SwapArrayEntries(int i, int j)
{
    std::swap(m_aSortArray[static_cast<std::size_t>(i)], m_aSortArray[static_cast<std::size_t>(j)]);
}

void CDbTab::SwapElements(int i, int j)
{
    if (m_pListe == nullptr) return;
    CElement* a = m_pListe->GetAt(i);
    CElement* b = m_pListe->GetAt(j);
    m_pListe->Swap(i, j);
    CElPeriodenGruppen* gruppen = m_pListe->m_pPeriodenGruppen;
    if (!m_pListe->HatPeriodenGruppen() || gruppen == nullptr) return;
    const auto stelle = [&](const CElement* element) {
        const CElPerioden* gruppe = PeriodenGruppe(element);
        return std::find_if(gruppen->begin(), gruppen->end(), [&](const auto& g) { return gruppe != nullptr && g.get() == gruppe; });
    };
    const auto ga = stelle(a);
    const auto gb = stelle(b);
    if (ga != gruppen->end() && gb != gruppen->end()) std::iter_swap(ga, gb);
}

void CDbTab::SortBySortId()
{
    if (m_bIsSubTable || m_pListe == nullptr) return;
    const int n = m_pListe->GetSize();
    for (bool getauscht = true; getauscht;) {
        getauscht = false;
        for (int i = 0; i + 1 < n; ++i) {
            if (GetSortIdAt(i) > GetSortIdAt(i + 1)) {
                SwapElements(i, i + 1);
                getauscht = true;
            }
        }
    }
}

int CDbTab::SortArray(int flags)
{
    const int n = GetSortCount();
    if (n < 2) return 0;
    int vergleiche = 0;
    int von = 0;
    int bis = n - 2;
    for (;;) {
        int ersterTausch = -1;
        int letzterTausch = -1;
        for (int i = von; i <= bis; ++i) {
            ++vergleiche;
            if (CompareArrayEntries(i, i + 1, flags) <= 0) continue;
            SwapArrayEntries(i, i + 1);
            if (ersterTausch < 0) ersterTausch = i;
            letzterTausch = i;
            // A swap at the upper end carries the pass one pair further.
            if (i == bis && bis < n - 2) ++bis;
        }
        if (ersterTausch < 0) break;
        von = std::max(ersterTausch - 1, 0);
        bis = std::min(letzterTausch + 2, n - 2);
    }
    return vergleiche;
}

bool CDbTab::GetNewId(std::int32_t& id, std::string& idText, std::int32_t& sortId)
{
    // Only a block the reservation read back as this user's own is handed
    // out; without one the object waits for a later cycle.
    if (m_nIdsFrei <= 0) {
        std::int32_t erstesId = 0;
        std::int32_t ersteSortId = 0;
        if (!m_Sitzung.TableInfoTab().ReserveIds(kIdBlock, *this, erstesId, ersteSortId, 1)) return false;
        m_nNextId = erstesId;
        m_nNextSortId = ersteSortId;
        m_nIdsFrei = kIdBlock;
    }
    id = m_nNextId++;
    idText = std::to_string(id);
    sortId = m_nNextSortId++;
    --m_nIdsFrei;
    return true;
}
