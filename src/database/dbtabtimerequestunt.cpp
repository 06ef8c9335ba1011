// The lessons' time requests.

#include "database/dbtabtimerequestunt.h"

#include "base/periodenzahl.h"
#include "database/dbsitzung.h"
#include "database/dbzeitwunschsaetze.h"
#include "model/unt.h"

std::int32_t CDbTabTimeRequestUnt::UntTerm(const CUnt& unt) { return GetPeriodenZahl() > 1 ? unt.m_nPeriode + 1 : 0; }

bool CDbTabTimeRequestUnt::IsEqualUnt(const CUnt& a, const CUnt& b) { return a.m_Zeitwunsch.IsEqual(b.m_Zeitwunsch); }

std::int32_t CDbTabTimeRequestUnt::GetKeyValue(int i)
{
    switch (i) {
        case 1: return kCodeLektion;
        case 2: return GetElementId();
        case 3: return m_pCurUnt != nullptr ? UntTerm(*m_pCurUnt) : 0;
        default: return 0;
    }
}

std::int32_t CDbTabTimeRequestUnt::GetElementId() { return m_pCurUnt != nullptr ? m_pCurUnt->GetDbNr() : 0; }

void CDbTabTimeRequestUnt::SetFilter(std::int32_t counterLimit, int flags)
{
    CDbTab::SetFilter(counterLimit, flags);
    if (m_pRecord != nullptr) m_pRecord->m_Filter.push_back({"Type", DbVergleich::Gleich, kCodeLektion});
}

int CDbTabTimeRequestUnt::BuildSubSaetze()
{
    if (m_pCurUnt == nullptr) return 0;
    const int vorher = static_cast<int>(m_apSubSaetze.size());
    BuildRows(m_pCurUnt->m_Zeitwunsch, UntTerm(*m_pCurUnt));
    // The owner of the rows is the lesson, not an element.
    for (auto i = static_cast<std::size_t>(vorher); i < m_apSubSaetze.size(); ++i) {
        m_apSubSaetze[i]->m_Type = kCodeLektion;
        m_apSubSaetze[i]->m_Id = GetElementId();
    }
    return static_cast<int>(m_apSubSaetze.size()) - vorher;
}

bool CDbTabTimeRequestUnt::HasSubRows() const { return m_pCurUnt != nullptr && m_pCurUnt->m_Zeitwunsch.HasValues(); }

void CDbTabTimeRequestUnt::EndSubRows()
{
    if (m_pCurUnt != nullptr) m_pCurUnt->m_Zeitwunsch.Copy(m_Arbeit);
}

CElement* CDbTabTimeRequestUnt::FindOwnerElement(const CDbElement0& satz)
{
    CDbTabTimeRequest::FindOwnerElement(satz);
    if (satz.m_Type == kCodeLektion) m_pCurUnt = GetReadUnt();
    return nullptr;
}

const void* CDbTabTimeRequestUnt::FindOwnerObjekt(const CDbElement0& satz)
{
    FindOwnerElement(satz);
    return m_pCurUnt != nullptr && !m_pCurUnt->IsGeloescht() ? m_pCurUnt : nullptr;
}
