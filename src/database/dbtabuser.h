#pragma once
// db::CDbTabUser: the accessor of the User table: the logged-in user's
// row, the other users' names and the counters of the heartbeat by which
// the users of a version see each other alive.
//
// The model names its static rights and edit checks CDbTabUser as well
// (model/untdatenbank.h); those forward to the session, which answers
// through this accessor. The namespace keeps the two apart: code of this
// folder names the accessor db::CDbTabUser.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/dbtab.h"

class CDbUser;

namespace db {

class CDbTabUser final : public CDbTab {
public:
    explicit CDbTabUser(CDbSitzung& sitzung);
    ~CDbTabUser() override;

    // The name of the user with the number: the logged-in user's own name,
    // else the name of the users' rows last read; the number as text when
    // no row names it.
    // Gap: users and passwords ("Database mode VII") read the users' rows.
    [[nodiscard]] std::string GetUserName(std::int32_t userId) const;
    // Reads every User row into the list, in table order; false (the list
    // unchanged) when the table cannot be read.
    // Gap: users and passwords ("Database mode VII") make user 1 in an
    // empty table.
    bool LoadUsers();
    // The listed user with the name; null when none.
    [[nodiscard]] const CDbUser* FindUser(std::string_view name) const;
    // The typed password matches the stored one of the session's user (the
    // name given at login); false when the list has no such user.
    [[nodiscard]] bool CheckPassword(std::string_view passwort) const;

    // The version's counter at the last six heartbeats, newest first.
    // Gap: the heartbeat ("Database mode VII") shifts it.
    std::array<std::int32_t, 6> m_CounterHistory{};
    // The value the heartbeat last wrote into the own row.
    std::int32_t m_nHeartbeat = 0;
    // Copies of the users' rows.
    std::vector<CDbUser> m_aUsers;

    [[nodiscard]] CDbUser& Satz() const { return *m_pSatz; }

private:
    std::unique_ptr<CDbUser> m_pSatz;
};

}  // namespace db
