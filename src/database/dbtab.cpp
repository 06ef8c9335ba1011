// The accessor base: registration, the walk over the element array and the
// plain answers about the current element.

#include "database/dbtab.h"

#include <algorithm>

#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "database/dbelement0.h"
#include "database/dbsitzung.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/elperioden.h"
#include "model/stpel.h"

CDbTab::CDbTab(CDbSitzung& sitzung, std::uint8_t tabCode) : m_Sitzung(sitzung), m_nTabCode(tabCode) {}

CDbTab::~CDbTab() = default;

void CDbTab::Init(CRecordset* record, CElListe* liste, const std::vector<CDbTab*>& subTabs)
{
    InitListe();
    m_pRecord = record;
    m_pListe = liste;
    m_aSubTabs.clear();
    for (CDbTab* sub : subTabs) {
        if (sub == nullptr) continue;
        m_aSubTabs.push_back(sub);
        sub->m_bIsSubTable = true;
        auto& owners = sub->m_aOwners;
        if (std::find(owners.begin(), owners.end(), this) != owners.end()) continue;
        const auto stelle = std::find_if(owners.begin(), owners.end(),
                                         [&](const CDbTab* owner) { return owner->GetTabCode() > GetTabCode(); });
        owners.insert(stelle, this);
    }
}

CDbElement0* CDbTab::Satz() const { return dynamic_cast<CDbElement0*>(m_pRecord); }

char CDbTab::GetArt() const
{
    if (m_pListe != nullptr && m_pListe->m_cArt != 0) return m_pListe->m_cArt;
    return CDbSitzung::GetArtLetter(m_nTabCode);
}

// ---- the current element ----------------------------------------------------

void CDbTab::SetCurrentElement(CElement* element) { m_pCurElement = element; }

std::int32_t CDbTab::GetElementId() { return m_pCurElement != nullptr ? m_pCurElement->GetNummer() : 0; }

std::int32_t CDbTab::GetKeyValue(int i)
{
    if (i == 1) return GetElementId();
    if (i == 2) return GetElementTerm();
    return 0;
}

std::string CDbTab::GetElementName(const CElement0* element) const
{
    return element != nullptr ? element->m_strName : std::string();
}

std::string CDbTab::GetElementText() const { return m_pCurElement != nullptr ? m_pCurElement->m_strName : std::string(); }

std::int32_t CDbTab::GetSortId() { return m_pCurElement != nullptr ? m_pCurElement->m_nNummer2 : 0; }

std::int32_t CDbTab::GetSortIdAt(int i) const
{
    const CElement* element = m_pListe != nullptr ? m_pListe->GetAt(i) : nullptr;
    return element != nullptr ? element->m_nNummer2 : 0;
}

std::uint8_t CDbTab::GetTermIndex() const
{
    const CDbElement0* satz = Satz();
    const auto* stpEl = dynamic_cast<const CStpEl*>(m_pCurElement);
    if (stpEl == nullptr || satz == nullptr || !satz->m_bTERM_ID || GetPeriodenZahl() < 2 || !IsPerTerm()) return 0;
    return stpEl->m_nPeriode;
}

std::int32_t CDbTab::GetElementTerm() const { return m_pCurElement != nullptr ? m_pCurElement->GetPeriodNr() : 0; }

bool CDbTab::IsElementDeleted() const { return m_pCurElement == nullptr || m_pCurElement->IsGeloescht(); }

bool CDbTab::SelectPending(int i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= m_aPending.size()) {
        m_pCurPending = nullptr;
        return false;
    }
    m_pCurPending = &m_aPending[static_cast<std::size_t>(i)];
    return (m_pCurPending->m_nBits & 2) != 0;
}

void CDbTab::SelectPendingElement(CDbAenderung& eintrag)
{
    SetCurrentObjekt(eintrag.m_Objekt);
    SetCurrentElement(dynamic_cast<CElement*>(eintrag.m_Objekt.Element()));
    if (m_pCurElement == nullptr) return;
    if (CElement* kopie = m_pCurElement->GetPeriodEl(eintrag.m_nTerm, 1)) {
        SetCurrentElement(kopie);
        eintrag.m_Objekt = kopie;
    }
}

bool CDbTab::PendingSchreibbar() const
{
    const CElement* element = m_pCurElement;
    if (element == nullptr) return false;
    return m_pListe == nullptr || m_nTabCode == kCodeAnrechnung || (element->m_strName != "." && !element->m_strName.empty());
}

void CDbTab::SetCurrentObjekt(const CDbObjekt& objekt) { SetCurrentElement(dynamic_cast<CElement*>(objekt.Element())); }

bool CDbTab::IsPerTerm() const { return m_pListe != nullptr && m_pListe->HatPeriodenGruppen(); }

bool CDbTab::HasTermCopy() const
{
    if (!IsPerTerm()) return false;
    return m_pCurElement == nullptr || PeriodenGruppe(m_pCurElement) != nullptr;
}

bool CDbTab::HasTermRows() const
{
    const CDbElement0* satz = Satz();
    if (GetPeriodenZahl() < 2 || satz == nullptr || !satz->m_bTERM_ID) return false;
    return m_pListe == nullptr || (m_pListe->m_nFlags & CElListe::kHatPeriodenGruppen) != 0;
}

bool CDbTab::IsSameElementId(CElement* a, CElement* b) const
{
    if (a == b) return true;
    return a != nullptr && b != nullptr && m_pListe != nullptr && a->GetNummer() == b->GetNummer();
}

int CDbTab::GetElementCount() const
{
    if (m_pListe == nullptr) return 0;
    if (IsPerTerm()) return static_cast<int>(m_pListe->m_pPeriodenGruppen->size());
    return m_pListe->GetSize();
}

std::string CDbTab::GetListText() const { return m_pListe != nullptr ? LinguaText(m_pListe->m_nTextNr) : std::string(); }

void CDbTab::FillSortArray()
{
    if (m_pListe == nullptr) {
        m_aSortArray.clear();
        return;
    }
    m_pListe->GetElemente(m_aSortArray, 2);
}

// ---- the walk ---------------------------------------------------------------

bool CDbTab::First(int flags)
{
    SetCurrentElement(nullptr);
    m_nIndex = -1;
    m_nTermCounter = 9999;
    m_nIterFlags = flags;
    if ((flags & kErstesSofort) != 0) return Next(0);
    return false;
}

bool CDbTab::Next(int flags)
{
    m_nIterFlags |= flags;
    if ((m_nIterFlags & kPerioden) != 0 && IsPerTerm()) return NextPerTerm();
    ++m_nIndex;
    if (m_nIndex >= static_cast<int>(m_aSortArray.size())) {
        m_nIndex = static_cast<int>(m_aSortArray.size());
        SetCurrentElement(nullptr);
        return true;
    }
    SetCurrentElement(m_aSortArray[static_cast<std::size_t>(m_nIndex)]);
    return false;
}

bool CDbTab::NextPerTerm()
{
    const int perioden = GetPeriodenZahl();
    // A missing or deleted copy is passed over.
    for (;;) {
        if (++m_nTermCounter > perioden - 1) {
            m_nTermCounter = 0;
            ++m_nIndex;
        }
        if (m_nIndex >= static_cast<int>(m_aSortArray.size())) {
            m_nIndex = static_cast<int>(m_aSortArray.size());
            SetCurrentElement(nullptr);
            return true;
        }
        CElement* kopie = m_aSortArray[static_cast<std::size_t>(m_nIndex)]->GetPeriodEl(m_nTermCounter, 0);
        if (kopie == nullptr || kopie->IsGeloescht()) continue;
        if (auto* stpEl = dynamic_cast<CStpEl*>(kopie)) stpEl->m_nPeriode = static_cast<std::uint8_t>(m_nTermCounter);
        SetCurrentElement(kopie);
        return false;
    }
}

bool CDbTab::IsSameTermOwner() const
{
    if (m_nIndex < 1 || !IsPerTerm() || m_nIndex >= static_cast<int>(m_aSortArray.size())) return false;
    const CElPerioden* gruppe = PeriodenGruppe(m_pCurElement);
    return gruppe != nullptr && gruppe == PeriodenGruppe(m_aSortArray[static_cast<std::size_t>(m_nIndex) - 1]);
}

// ---- owned objects ----------------------------------------------------------

void CDbTab::ClearOwnedObjects()
{
    m_apOwned.clear();
    m_apOwned.reserve(10);
}

void CDbTab::ClearSubSaetze()
{
    m_apSubSaetze.clear();
    m_apSubSaetze.reserve(10);
}
