#pragma once
// CDbTabUserGroup: the accessor of the UserGroup table with a copy of every
// group, which the user dialogs, the rights checks and the group names
// shown elsewhere read. An empty table gets the Administrator group.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "database/dbtab.h"
#include "database/dbusergroup.h"

class CDbTabUserGroup final : public CDbTab {
public:
    explicit CDbTabUserGroup(CDbSitzung& sitzung);
    ~CDbTabUserGroup() override;

    // Reads every row into the group list, in table order; an empty table
    // first gets the Administrator group. False when the table cannot be
    // read.
    bool ReadUserGroups();
    // The values of the Administrator group: number 1, all rights, levels
    // 7, no scope restriction.
    static void InitAdministratorGroup(CDbUserGroup& gruppe);
    // The name of the listed group with the number; empty when none.
    [[nodiscard]] std::string GetUserGroupName(std::int32_t nummer) const;

    [[nodiscard]] CDbUserGroup& Satz() const { return *m_pSatz; }

    std::vector<CDbUserGroup> m_aGruppen;

private:
    std::unique_ptr<CDbUserGroup> m_pSatz;
};
