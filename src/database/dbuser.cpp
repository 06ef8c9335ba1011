#include "database/dbuser.h"

#include <array>

#include "base/helfertexte.h"
#include "database/dbsitzung.h"
#include "database/dbtabuser.h"

namespace {

using U = CDbUser;

constexpr std::array kUserSpalten{
    CDbSpalte<U>{"USER_ID", DbArt::Int, &U::m_USER_ID},
    CDbSpalte<U>{"USER_GROUP_ID", DbArt::Int, &U::m_USER_GROUP_ID},
    CDbSpalte<U>{"Name", DbArt::Text, &U::m_Name},
    CDbSpalte<U>{"USER_ID2", DbArt::Int, &U::m_USER_ID2},
    CDbSpalte<U>{"User2Text", DbArt::Text, &U::m_User2Text},
    CDbSpalte<U>{"Password", DbArt::Long, &U::m_Password},
    CDbSpalte<U>{"LoggedIn", DbArt::Bool, &U::m_LoggedIn},
    CDbSpalte<U>{"UserCounterLast", DbArt::Long, &U::m_UserCounterLast},
    CDbSpalte<U>{"LogInDate", DbArt::Long, &U::m_LogInDate},
    CDbSpalte<U>{"LogInTime", DbArt::Int, &U::m_LogInTime},
    CDbSpalte<U>{"LogOutDate", DbArt::Long, &U::m_LogOutDate},
    CDbSpalte<U>{"LogOutTime", DbArt::Int, &U::m_LogOutTime},
    CDbSpalte<U>{"RefreshDate", DbArt::Long, &U::m_RefreshDate},
    CDbSpalte<U>{"RefreshTime", DbArt::Int, &U::m_RefreshTime},
    CDbSpalte<U>{"SCHOOL_ID", DbArt::Long, &U::m_SCHOOL_ID},
    CDbSpalte<U>{"SCHOOLYEAR_ID", DbArt::Long, &U::m_SCHOOLYEAR_ID},
    CDbSpalte<U>{"VERSION_ID", DbArt::Byte, &U::m_VERSION_ID},
    CDbSpalte<U>{"TERM_ID", DbArt::Long, &U::m_TERM_ID},
    CDbSpalte<U>{"DEPARTMENT_ID", DbArt::Long, &U::m_DEPARTMENT_ID},
    CDbSpalte<U>{"Mode", DbArt::Byte, &U::m_Mode},
    CDbSpalte<U>{"Process", DbArt::Byte, &U::m_Process},
    CDbSpalte<U>{"Type", DbArt::Byte, &U::m_Type},
    CDbSpalte<U>{"HorixName", DbArt::Text, &U::m_HorixName},
    CDbSpalte<U>{"PasswordHash", DbArt::Text, &U::m_PasswordHash},
};

}  // namespace

std::span<const CDbSpalte<CDbUser>> CDbUser::Spalten() { return kUserSpalten; }

bool CDbUser::IsEqual(CDbUser anderer) const
{
    return m_USER_ID == anderer.m_USER_ID && m_USER_GROUP_ID == anderer.m_USER_GROUP_ID && m_Name == anderer.m_Name &&
           m_Password == anderer.m_Password && m_Type == anderer.m_Type && m_HorixName == anderer.m_HorixName;
}

void CDbUser::StampUser2Text(int code, std::int32_t schreiber, std::int32_t zaehler, std::int32_t herzschlag)
{
    m_USER_ID2 = schreiber;
    const std::string eintrag = std::to_string(schreiber) + "," + std::to_string(code) + "," + std::to_string(zaehler) + "," +
                                std::to_string(herzschlag) + "," + std::to_string(m_UserCounterLast) + "," +
                                (m_LoggedIn ? "T" : "F");
    // The older entry goes; the newer one stays in front of the new one.
    m_User2Text = GetField(m_User2Text, 2, '~') + "~" + eintrag;
}

void CDbUser::StampAndUpdate(int code)
{
    const CDbSitzung& sitzung = TheDbSitzung();
    const db::CDbTabUser& user = sitzung.UserTab();
    StampUser2Text(code, sitzung.m_UserId, user.m_CounterHistory.front(), user.m_nHeartbeat);
    Update();
}
