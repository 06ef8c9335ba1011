#include "database/dbtabfensterliste.h"

#include <algorithm>
#include <utility>

#include "base/bild.h"
#include "document/fenster.h"
#include "database/dbmasken.h"
#include "database/dbvergleich.h"

namespace fensterspalten {

void BildZuSatz(const CBild* bild, CDbMasken& satz)
{
    satz.m_PictureData1 = bild != nullptr ? bild->ToText(CBild::kModusName) : std::string();
    satz.m_PictureData2 = bild != nullptr ? bild->ToText(CBild::kModusRechteck) : std::string();
}

std::unique_ptr<CBild> BildAusSatz(const CDbMasken& satz)
{
    if (satz.m_PictureData1.empty() && satz.m_PictureData2.empty()) return nullptr;
    auto bild = std::make_unique<CBild>();
    bild->FromText(CBild::kModusName, satz.m_PictureData1);
    bild->FromText(CBild::kModusRechteck, satz.m_PictureData2);
    return bild;
}

}  // namespace fensterspalten

CDbTabFensterListe::CDbTabFensterListe(CDbSitzung& sitzung, std::uint8_t tabCode, const char* schluessel)
    : CDbTab(sitzung, tabCode), m_pSchluessel(schluessel)
{
    m_bNoReRead = true;
}

std::string CDbTabFensterListe::GetKeyColumn(int i) const { return i == 1 ? m_pSchluessel : std::string(); }

std::vector<std::string> CDbTabFensterListe::GetOrderBy() const
{
    auto sort = CDbTab::GetOrderBy();
    sort.emplace_back(m_pSchluessel);
    return sort;
}

void CDbTabFensterListe::FillSortArray()
{
    m_aArbeit.clear();
    std::int32_t sortId = 0;
    for (CFenster* objekt : Liste()) m_aArbeit.push_back({objekt, ++sortId});
    m_pAkt = nullptr;
}

bool CDbTabFensterListe::First(int flags)
{
    m_nWalk = -1;
    m_pAkt = nullptr;
    if ((flags & kErstesSofort) == 0) return false;
    // A walk that writes rows goes in their order over the whole list,
    // also when another table's write runs it (the shared window rows).
    std::vector<CFenster*> liste = Liste();
    std::vector<CFenster*> arbeit;
    for (const CEintrag& eintrag : m_aArbeit) arbeit.push_back(eintrag.objekt);
    std::sort(liste.begin(), liste.end());
    std::sort(arbeit.begin(), arbeit.end());
    if (liste != arbeit) FillSortArray();
    BeforeWriteTable();
    return Next(flags & kUebergehen);
    return false;
}

bool CDbTabFensterListe::Next(int flags)
{
    while (++m_nWalk < GetSortCount()) {
        m_pAkt = m_aArbeit[static_cast<std::size_t>(m_nWalk)].objekt;
        if ((flags & kUebergehen) == 0 || !Uebergehen(*m_pAkt)) return false;
    }
    return true;
}

void CDbTabFensterListe::SetCurrentObjekt(const CDbObjekt& objekt) { m_pAkt = dynamic_cast<CFenster*>(objekt.Element()); }

bool CDbTabFensterListe::SelectPending(int i)
{
    const bool neu = CDbTab::SelectPending(i);
    if (m_pCurPending != nullptr) SetCurrentObjekt(m_pCurPending->m_Objekt);
    return neu;
}

int CDbTabFensterListe::CompareArrayEntries(int i, int j, int /*flags*/) const
{
    return DbOrdnung(Ordnung(*m_aArbeit[static_cast<std::size_t>(i)].objekt), Ordnung(*m_aArbeit[static_cast<std::size_t>(j)].objekt));
}

void CDbTabFensterListe::SwapArrayEntries(int i, int j)
{
    std::swap(m_aArbeit[static_cast<std::size_t>(i)], m_aArbeit[static_cast<std::size_t>(j)]);
}

void CDbTabFensterListe::BeforeWriteTable()
{
    std::stable_sort(m_aArbeit.begin(), m_aArbeit.end(),
                     [this](const CEintrag& a, const CEintrag& b) { return Ordnung(*a.objekt) < Ordnung(*b.objekt); });
}

void CDbTabFensterListe::Gelesen(CFenster& objekt, std::int32_t sortId) { m_aArbeit.push_back({&objekt, sortId}); }

void CDbTabFensterListe::AfterLoginRead()
{
    m_aArbeit.clear();
    m_pAkt = nullptr;
}

void CDbTabFensterListe::AfterRead()
{
    // The descriptors read, by their rows' sort numbers; those no row
    // brought keep their order after them.
    const std::vector<CFenster*> vorher = Liste();
    std::vector<CEintrag> gelesen;
    for (const CEintrag& eintrag : m_aArbeit) {
        if (std::find(vorher.begin(), vorher.end(), eintrag.objekt) == vorher.end()) continue;
        std::erase_if(gelesen, [&](const CEintrag& e) { return e.objekt == eintrag.objekt; });
        gelesen.push_back(eintrag);
    }
    std::stable_sort(gelesen.begin(), gelesen.end(), [](const CEintrag& a, const CEintrag& b) { return a.sortId < b.sortId; });
    std::vector<CFenster*> liste;
    for (const CEintrag& eintrag : gelesen) liste.push_back(eintrag.objekt);
    for (CFenster* objekt : vorher)
        if (std::find(liste.begin(), liste.end(), objekt) == liste.end()) liste.push_back(objekt);
    ListeOrdnen(liste);
    FillSortArray();
}

CDbTabFensterListe::CEintrag* CDbTabFensterListe::AktEintrag()
{
    for (CEintrag& eintrag : m_aArbeit)
        if (eintrag.objekt == m_pAkt && m_pAkt != nullptr) return &eintrag;
    return nullptr;
}

std::int32_t CDbTabFensterListe::GetElementId() { return m_pAkt != nullptr ? m_pAkt->m_nId : 0; }

void CDbTabFensterListe::SetElementId(std::int32_t id)
{
    if (m_pAkt != nullptr) m_pAkt->m_nId = id;
}

std::int32_t CDbTabFensterListe::GetSortId()
{
    const CEintrag* eintrag = AktEintrag();
    return eintrag != nullptr ? eintrag->sortId : 0;
}

void CDbTabFensterListe::SetSortId(std::int32_t sortId)
{
    if (CEintrag* eintrag = AktEintrag()) eintrag->sortId = sortId;
}

std::int32_t CDbTabFensterListe::GetSortIdAt(int i) const { return m_aArbeit[static_cast<std::size_t>(i)].sortId; }

int CDbTabFensterListe::CompareElementRecord(const CDbElement0& satz)
{
    return m_pAkt == nullptr ? 1 : DbOrdnung(m_pAkt->m_nId, satz.m_Id);
}

CElement* CDbTabFensterListe::FindMemElement(const CDbElement0& satz)
{
    m_pAkt = FindById(satz.m_Id);
    return nullptr;
}

CFenster* CDbTabFensterListe::FindById(std::int32_t id) const
{
    if (id == 0) return nullptr;
    for (CFenster* objekt : Liste())
        if (objekt->m_nId == id) return objekt;
    return nullptr;
}
