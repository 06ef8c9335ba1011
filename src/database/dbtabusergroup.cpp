#include "database/dbtabusergroup.h"

#include "base/texttabelle.h"
#include "database/dbelement0.h"
#include "database/dbfehler.h"
#include "database/dbsitzung.h"

CDbTabUserGroup::CDbTabUserGroup(CDbSitzung& sitzung)
    : CDbTab(sitzung, 0), m_pSatz(std::make_unique<CDbUserGroup>(kDbDsn, &sitzung.m_Database))
{
    Init(m_pSatz.get(), nullptr, {});
}

CDbTabUserGroup::~CDbTabUserGroup() = default;

void CDbTabUserGroup::InitAdministratorGroup(CDbUserGroup& gruppe)
{
    gruppe.m_USER_GROUP_ID = CDbUserGroup::kAdministrator;
    gruppe.m_Name = LinguaText(202002, 3);
    for (std::string* bereich : {&gruppe.m_Schools, &gruppe.m_SchoolYears, &gruppe.m_Versions, &gruppe.m_Department,
                                 &gruppe.m_TermNames})
        bereich->clear();
    for (int i = 0; i < CDbUserGroup::kRechte; ++i) gruppe.Recht(i) = true;
    for (int i = 0; i < CDbUserGroup::kStufen; ++i) gruppe.Stufe(i) = 7;
}

bool CDbTabUserGroup::ReadUserGroups()
{
    CDbUserGroup& satz = *m_pSatz;
    satz.m_Filter.clear();
    satz.m_Sort = {"USER_GROUP_ID"};
    if (!OpenRecordset(0)) return false;
    m_aGruppen.clear();
    return AusfuehrenOderMelden([&] {
        const CSatzSchliessen schliessen(satz);
        for (; !satz.IsEOF(); satz.MoveNext()) m_aGruppen.push_back(satz);
        if (m_aGruppen.empty()) {
            satz.AddNew();
            InitAdministratorGroup(satz);
            satz.Update();
            m_aGruppen.push_back(satz);
        }
    }, kFehlerEinfuegenDb, 0, 0, Auch::Keine);
}

std::string CDbTabUserGroup::GetUserGroupName(std::int32_t nummer) const
{
    for (const CDbUserGroup& gruppe : m_aGruppen) {
        if (gruppe.m_USER_GROUP_ID == nummer) return gruppe.m_Name;
    }
    return {};
}
