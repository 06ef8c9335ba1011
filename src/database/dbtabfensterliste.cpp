#include "database/dbtabfensterliste.h"

#include <algorithm>
#include <utility>

#include "base/bild.h"
#include "document/fenster.h"
#include "database/dbmasken.h"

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

namespace {

int Vergleich(std::int32_t a, std::int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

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
    m_aArbeit = Liste();
    m_pAkt = nullptr;
}

bool CDbTabFensterListe::First(int flags)
{
    m_nWalk = -1;
    m_pAkt = nullptr;
    if ((flags & kErstesSofort) != 0) return Next(flags & kUebergehen);
    return false;
}

bool CDbTabFensterListe::Next(int flags)
{
    while (++m_nWalk < GetSortCount()) {
        m_pAkt = m_aArbeit[static_cast<std::size_t>(m_nWalk)];
        if ((flags & kUebergehen) == 0 || !Uebergehen(*m_pAkt)) return false;
    }
    return true;
}

void CDbTabFensterListe::SetCurrentObjekt(CElement0* objekt) { m_pAkt = dynamic_cast<CFenster*>(objekt); }

bool CDbTabFensterListe::SelectPending(int i)
{
    const bool neu = CDbTab::SelectPending(i);
    if (m_pCurPending != nullptr) SetCurrentObjekt(m_pCurPending->m_pObjekt);
    return neu;
}

int CDbTabFensterListe::CompareArrayEntries(int i, int j, int /*flags*/) const
{
    return Vergleich(m_aArbeit[static_cast<std::size_t>(i)]->m_nId, m_aArbeit[static_cast<std::size_t>(j)]->m_nId);
}

void CDbTabFensterListe::SwapArrayEntries(int i, int j)
{
    std::swap(m_aArbeit[static_cast<std::size_t>(i)], m_aArbeit[static_cast<std::size_t>(j)]);
}

void CDbTabFensterListe::BeforeWriteTable()
{
    std::stable_sort(m_aArbeit.begin(), m_aArbeit.end(), [](const CFenster* a, const CFenster* b) { return a->m_nId < b->m_nId; });
}

void CDbTabFensterListe::NachSortIdOrdnen()
{
    std::vector<CFenster*> liste = Liste();
    std::stable_sort(liste.begin(), liste.end(), [](const CFenster* a, const CFenster* b) { return a->m_nSortId < b->m_nSortId; });
    ListeOrdnen(liste);
}

std::int32_t CDbTabFensterListe::GetElementId() { return m_pAkt != nullptr ? m_pAkt->m_nId : 0; }

void CDbTabFensterListe::SetElementId(std::int32_t id)
{
    if (m_pAkt != nullptr) m_pAkt->m_nId = id;
}

std::int32_t CDbTabFensterListe::GetSortId() { return m_pAkt != nullptr ? m_pAkt->m_nSortId : 0; }

void CDbTabFensterListe::SetSortId(std::int32_t sortId)
{
    if (m_pAkt != nullptr) m_pAkt->m_nSortId = sortId;
}

std::int32_t CDbTabFensterListe::GetSortIdAt(int i) const { return m_aArbeit[static_cast<std::size_t>(i)]->m_nSortId; }

int CDbTabFensterListe::CompareElementRecord(const CDbElement0& satz)
{
    return m_pAkt == nullptr ? 1 : Vergleich(m_pAkt->m_nId, satz.m_Id);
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
