// The User recordset's own rules: the trace of the last two changes and the
// comparison that ignores where and since when a user is logged in.

#include <gtest/gtest.h>

#include <string>

#include "database/dbuser.h"

namespace {

TEST(DbUser, User2TextKeepsTheNewerOfItsTwoEntries)
{
    struct CFall {
        const char* alt;
        const char* neu;
    };
    const CFall faelle[] = {
        {"1,5,0,0,3,T~4,7,9,8,3,F", "4,7,9,8,3,F~3,6,12,11,20,T"},
        {"1,5,0,0,3,T", "~3,6,12,11,20,T"},
        {"", "~3,6,12,11,20,T"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.alt);
        CDbUser user;
        user.m_User2Text = fall.alt;
        user.m_UserCounterLast = 20;
        user.m_LoggedIn = true;
        user.StampUser2Text(6, 3, 12, 11);
        EXPECT_EQ(user.m_User2Text, fall.neu);
        EXPECT_EQ(user.m_USER_ID2, 3);
    }
}

TEST(DbUser, EqualityIgnoresLoginStateDatesAndWorkingPlace)
{
    CDbUser gespeichert;
    gespeichert.m_USER_ID = 4;
    gespeichert.m_USER_GROUP_ID = 2;
    gespeichert.m_Name = "Anna";
    gespeichert.m_Password = 1234;
    gespeichert.m_HorixName = "ANN";
    CDbUser angemeldet(gespeichert);
    angemeldet.m_LoggedIn = true;
    angemeldet.m_LogInDate = 20261216;
    angemeldet.m_LogInTime = 745;
    angemeldet.m_SCHOOL_ID = 1;
    angemeldet.m_VERSION_ID = 3;
    angemeldet.m_User2Text = "~1,2,3,4,5,T";
    EXPECT_TRUE(gespeichert.IsEqual(angemeldet));
    for (auto aendern : {+[](CDbUser& u) { u.m_Name = "Ben"; }, +[](CDbUser& u) { u.m_Password = 1; },
                         +[](CDbUser& u) { u.m_Type = 1; }, +[](CDbUser& u) { u.m_USER_GROUP_ID = 3; },
                         +[](CDbUser& u) { u.m_HorixName.clear(); }}) {
        CDbUser anderer(gespeichert);
        aendern(anderer);
        EXPECT_FALSE(gespeichert.IsEqual(anderer));
    }
}

}  // namespace
