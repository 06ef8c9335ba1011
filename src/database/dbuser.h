#pragma once
// CDbUser: the recordset of the table User, one row per user: the login
// name and stored password value, the group, where the user works and when
// the user last logged in, out and showed a sign of life. Every write of a
// row names the writer (USER_ID2) and keeps a trace of the last two
// changes (User2Text).

#include <cstdint>
#include <span>
#include <string>

#include "database/dbspaltensatz.h"

class CDbUser : public CDbSpaltenSatz<CDbUser> {
public:
    using CDbSpaltenSatz::CDbSpaltenSatz;
    [[nodiscard]] std::string GetDefaultSQL() const override { return "[User]"; }
    static std::span<const CDbSpalte<CDbUser>> Spalten();

    // Equal user number, group, name, password value, kind and program
    // name; whether the user is logged in, the dates and times and the
    // working place do not count.
    [[nodiscard]] bool IsEqual(CDbUser anderer) const;
    // USER_ID2 := the writing user; User2Text := the newer of its two old
    // entries, "~" and the new entry: writer, code, the newest counter
    // history value and the heartbeat value, UserCounterLast and T/F for
    // LoggedIn, joined by ",". The code says why the row is written (2
    // another user logged off, 5 password, 6 new user, 7 user changed).
    void StampUser2Text(int code, std::int32_t schreiber, std::int32_t zaehler, std::int32_t herzschlag);
    // StampUser2Text with the session's user and counters, then Update.
    virtual void StampAndUpdate(int code);

    std::int32_t m_USER_ID = 0;
    std::int32_t m_USER_GROUP_ID = 0;
    std::string m_Name;
    std::int32_t m_USER_ID2 = 0;
    std::string m_User2Text;
    std::int32_t m_Password = 0;
    bool m_LoggedIn = false;
    std::int32_t m_UserCounterLast = 0;
    std::int32_t m_LogInDate = 0;
    std::int32_t m_LogInTime = 0;
    std::int32_t m_LogOutDate = 0;
    std::int32_t m_LogOutTime = 0;
    std::int32_t m_RefreshDate = 0;
    std::int32_t m_RefreshTime = 0;
    std::int32_t m_SCHOOL_ID = 0;
    std::int32_t m_SCHOOLYEAR_ID = 0;
    std::uint8_t m_VERSION_ID = 0;
    std::int32_t m_TERM_ID = 0;
    std::int32_t m_DEPARTMENT_ID = 0;
    std::uint8_t m_Mode = 0;
    std::uint8_t m_Process = 0;
    std::uint8_t m_Type = 0;
    std::string m_HorixName;
    // The password as a salted slow hash (database/passwort.h); empty for
    // none. m_Password stays the marker the dialogs show: 0 none, 1 set.
    std::string m_PasswordHash;
};
