#include "database/dbtabuser.h"

#include <utility>

#include "database/dbelement0.h"
#include "database/dbsitzung.h"
#include "database/dbuser.h"
#include "database/passwort.h"

namespace db {

CDbTabUser::CDbTabUser(CDbSitzung& sitzung)
    : CDbTab(sitzung, 0), m_pSatz(std::make_unique<CDbUser>(kDbDsn, &sitzung.m_Database))
{
    Init(m_pSatz.get(), nullptr, {});
}

CDbTabUser::~CDbTabUser() = default;

std::string CDbTabUser::GetUserName(std::int32_t userId) const
{
    if (userId == m_Sitzung.m_UserId && !m_Sitzung.m_strUser.empty()) return m_Sitzung.m_strUser;
    for (const CDbUser& user : m_aUsers) {
        if (user.m_USER_ID == userId) return user.m_Name;
    }
    return std::to_string(userId);
}

bool CDbTabUser::LoadUsers()
{
    std::vector<CDbUser> zeilen;
    if (!ReadAllRows(*m_pSatz, zeilen)) return false;
    m_aUsers = std::move(zeilen);
    return true;
}

const CDbUser* CDbTabUser::FindUser(std::string_view name) const
{
    for (const CDbUser& user : m_aUsers) {
        if (user.m_Name == name) return &user;
    }
    return nullptr;
}

bool CDbTabUser::CheckPassword(std::string_view passwort) const
{
    const CDbUser* user = FindUser(m_Sitzung.m_strUser);
    return user != nullptr && PasswordPasst(user->m_PasswordHash, passwort, user->m_Name);
}

}  // namespace db
