#include "database/dbtabscreenset.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "base/kennbuchstaben.h"
#include "base/texttabelle.h"
#include "database/dbtabfensterliste.h"
#include "database/dbvergleich.h"
#include "document/bildschirmsatz.h"

namespace {

constexpr int kTextFormate = 1613;  // "Stundenplanformate"

std::vector<CScreenSet>& Sets() { return TheFensterFenGru().m_aSets; }

}  // namespace

CDbTabScreenSet::CDbTabScreenSet(CDbSitzung& sitzung) : CDbTab(sitzung, kCode) {}

CScreenSet* CDbTabScreenSet::GetAkt() const
{
    auto& sets = Sets();
    return m_nAkt >= 0 && m_nAkt < static_cast<int>(sets.size()) ? &sets[static_cast<std::size_t>(m_nAkt)] : nullptr;
}

std::string CDbTabScreenSet::GetListText() const { return LinguaText(kTextFormate, 1); }

std::string CDbTabScreenSet::GetElementName(const CElement0* element) const
{
    const auto* set = dynamic_cast<const CScreenSet*>(element);
    return set != nullptr ? set->GetTitel(0) : std::string();
}

std::string CDbTabScreenSet::GetElementText() const { return GetElementName(GetAkt()); }

bool CDbTabScreenSet::IsElementDeleted() const
{
    const CScreenSet* set = GetAkt();
    return set == nullptr || (set->m_nFlags & CScreenSet::kNichtSpeichern) != 0;
}

CElement* CDbTabScreenSet::DeleteMemElement(CElement* /*element*/)
{
    if (CScreenSet* set = GetAkt()) set->m_nFlags |= CScreenSet::kNichtSpeichern;
    return nullptr;
}

bool CDbTabScreenSet::DeleteMemObjekt(const CDbElement0& satz)
{
    FindMemElement(satz);
    if (GetAkt() == nullptr) return false;
    DeleteMemElement(nullptr);
    return true;
}

void CDbTabScreenSet::SortNummernAnpassen()
{
    const std::size_t n = Sets().size();
    while (m_aSortIds.size() < n) m_aSortIds.push_back(static_cast<std::int32_t>(m_aSortIds.size()) + 1);
    m_aSortIds.resize(n);
}

int CDbTabScreenSet::GetSortCount() const { return static_cast<int>(Sets().size()); }

void CDbTabScreenSet::FillSortArray()
{
    m_aSortIds.resize(Sets().size());
    std::iota(m_aSortIds.begin(), m_aSortIds.end(), 1);
    m_nAkt = -1;
}

bool CDbTabScreenSet::First(int flags)
{
    SortNummernAnpassen();
    m_nAkt = -1;
    m_nWalk = -1;
    m_aFolge.resize(Sets().size());
    std::iota(m_aFolge.begin(), m_aFolge.end(), 0);
    if ((flags & kErstesSofort) == 0) return false;
    // A walk that writes rows goes in their order: by id.
    const auto& sets = Sets();
    std::stable_sort(m_aFolge.begin(), m_aFolge.end(), [&sets](int a, int b) {
        return sets[static_cast<std::size_t>(a)].m_nId < sets[static_cast<std::size_t>(b)].m_nId;
    });
    return Next(0);
}

bool CDbTabScreenSet::Next(int /*flags*/)
{
    if (++m_nWalk < static_cast<int>(m_aFolge.size()) && m_aFolge.size() == Sets().size()) {
        m_nAkt = m_aFolge[static_cast<std::size_t>(m_nWalk)];
        return false;
    }
    // The last set stays current.
    return true;
}

void CDbTabScreenSet::SetCurrentObjekt(const CDbObjekt& objekt)
{
    m_nAkt = -1;
    auto& sets = Sets();
    for (std::size_t i = 0; i < sets.size(); ++i)
        if (&sets[i] == objekt.Element()) m_nAkt = static_cast<int>(i);
}

bool CDbTabScreenSet::SelectPending(int i)
{
    const bool neu = CDbTab::SelectPending(i);
    if (m_pCurPending != nullptr) SetCurrentObjekt(m_pCurPending->m_Objekt);
    return neu;
}

int CDbTabScreenSet::CompareArrayEntries(int i, int j, int flags) const
{
    const auto a = static_cast<std::size_t>(i);
    const auto b = static_cast<std::size_t>(j);
    if ((flags & 1) == 0 && a < m_aSortIds.size() && b < m_aSortIds.size()) return DbOrdnung(m_aSortIds[a], m_aSortIds[b]);
    return DbOrdnung(Sets()[a].m_nId, Sets()[b].m_nId);
}

void CDbTabScreenSet::SwapArrayEntries(int i, int j)
{
    auto& sets = Sets();
    const auto a = static_cast<std::size_t>(i);
    const auto b = static_cast<std::size_t>(j);
    std::swap(sets[a], sets[b]);
    SortNummernAnpassen();
    std::swap(m_aSortIds[a], m_aSortIds[b]);
}

void CDbTabScreenSet::AfterWriteTable()
{
    SortNummernAnpassen();
    auto& sets = Sets();
    std::vector<std::size_t> folge(sets.size());
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    std::stable_sort(folge.begin(), folge.end(), [this](std::size_t a, std::size_t b) { return m_aSortIds[a] < m_aSortIds[b]; });
    std::vector<CScreenSet> neu;
    std::vector<std::int32_t> nummern;
    for (const std::size_t i : folge) {
        neu.push_back(std::move(sets[i]));
        nummern.push_back(m_aSortIds[i]);
    }
    sets = std::move(neu);
    m_aSortIds = std::move(nummern);
    m_nAkt = -1;
}

void CDbTabScreenSet::AfterLoginRead()
{
    m_aSortIds.clear();
    m_nAkt = -1;
}

std::int32_t CDbTabScreenSet::GetElementId()
{
    const CScreenSet* set = GetAkt();
    return set != nullptr ? set->m_nId : 0;
}

void CDbTabScreenSet::SetElementId(std::int32_t id)
{
    if (CScreenSet* set = GetAkt()) set->m_nId = id;
}

std::int32_t CDbTabScreenSet::GetSortId()
{
    SortNummernAnpassen();
    return GetAkt() != nullptr ? m_aSortIds[static_cast<std::size_t>(m_nAkt)] : 0;
}

void CDbTabScreenSet::SetSortId(std::int32_t sortId)
{
    SortNummernAnpassen();
    if (GetAkt() != nullptr) m_aSortIds[static_cast<std::size_t>(m_nAkt)] = sortId;
}

std::int32_t CDbTabScreenSet::GetSortIdAt(int i) const
{
    const auto stelle = static_cast<std::size_t>(i);
    return stelle < m_aSortIds.size() ? m_aSortIds[stelle] : i + 1;
}

std::string CDbTabScreenSet::GetKeyColumn(int i) const { return i == 1 ? "SCREENSET_ID" : std::string(); }

std::vector<std::string> CDbTabScreenSet::GetOrderBy() const
{
    auto sort = CDbTab::GetOrderBy();
    sort.emplace_back("SCREENSET_ID");
    return sort;
}

int CDbTabScreenSet::CompareElementRecord(const CDbElement0& satz)
{
    const CScreenSet* set = GetAkt();
    return set == nullptr ? 1 : DbOrdnung(set->m_nId, satz.m_Id);
}

CElement* CDbTabScreenSet::FindMemElement(const CDbElement0& satz)
{
    m_nAkt = -1;
    SetCurrentObjekt(satz.m_Id != 0 ? FindScreenSetById(satz.m_Id) : nullptr);
    return nullptr;
}

bool CDbTabScreenSet::ReadSatz()
{
    auto* satz = dynamic_cast<CDbScreenSet*>(GetRecord());
    if (satz == nullptr) return false;
    SortNummernAnpassen();
    // A set of the row's id takes the row (another user changed it); its
    // windows stay, since window rows are not re-read.
    CScreenSet* set = satz->m_Id != 0 ? FindScreenSetById(satz->m_Id) : nullptr;
    if (set != nullptr) {
        SetCurrentObjekt(set);
    } else {
        Sets().emplace_back();
        m_aSortIds.push_back(satz->m_SortId);
        m_nAkt = static_cast<int>(Sets().size()) - 1;
        set = GetAkt();
    }
    set->ReadFlagLetters(satz->m_Flags);
    set->m_cModus = satz->m_Modus.empty() ? ' ' : satz->m_Modus.front();
    ExchangeFields(*satz, kSatzZuElement);
    return true;
}

CDbElement0* CDbTabScreenSet::UpdateSatz(int /*zeile*/)
{
    CopyElementToSatz(m_Puffer, IsElementDeleted());
    const CScreenSet* set = GetAkt();
    if (set == nullptr) return &m_Puffer;
    m_Puffer.m_Flags = set->WriteFlagLetters();
    m_Puffer.m_Modus = CharText(static_cast<unsigned char>(set->m_cModus), kOhneLeerzeichen);
    ExchangeFields(m_Puffer, kElementZuSatz);
    return &m_Puffer;
}

void CDbTabScreenSet::ExchangeFields(CDbElement0& satz0, int flags)
{
    using fensterspalten::Tausch;
    auto* satz = dynamic_cast<CDbScreenSet*>(&satz0);
    CScreenSet* set = GetAkt();
    if (satz == nullptr || set == nullptr || (flags & (kElementZuSatz | kSatzZuElement)) == 0) return;
    const bool hin = (flags & kElementZuSatz) != 0;
    Tausch(hin, satz->m_Id, set->m_nId);
    if (hin) satz->m_SortId = GetSortId();
    else SetSortId(satz->m_SortId);
    Tausch(hin, satz->m_Name, set->m_strName);
    Tausch(hin, satz->m_Longname, set->m_strBeschreibung);
    Tausch(hin, satz->m_NumberS, set->m_nKnopf);
}
