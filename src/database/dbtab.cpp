#include "database/dbtab.h"

#include <algorithm>

#include "database/dbsitzung.h"

CDbTab::CDbTab(CDbSitzung& sitzung, std::uint8_t tabCode) : m_Sitzung(sitzung), m_nTabCode(tabCode) {}

CDbTab::~CDbTab() = default;

void CDbTab::Init(CRecordset* record, CElListe* liste, const std::vector<CDbTab*>& subTabs)
{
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

void CDbTab::AfterRead() {}

// Gap: the full load ("Database mode II") reads the rows.
int CDbTab::ReadTable() { return 0; }

int CDbTab::WriteTable() { return 0; }

int CDbTab::WriteSubTable() { return 0; }

// Gap: the full load ("Database mode II") runs the statement.
bool CDbTab::DeleteRows(std::int32_t, std::int32_t, std::int32_t) { return true; }

void CDbTab::RenumberIds() {}

void CDbTab::AssignMissingIds() {}
