#pragma once
// db::CDbTabUser: the accessor of the User table: the logged-in user's
// row, the other users' rows, the rights of the user's group and the
// user's current right, the checks every editing subsystem asks before it
// starts an activity or changes an object, and the heartbeat by which the
// users of a version see each other alive.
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
struct CDbRechtArt;

namespace db {

// A right: an access-right item with its key, name and kind.
struct CDbRecht {
    std::int32_t m_nItem = 0;
    std::int32_t m_nSubItem = 0;
    std::uint64_t m_nKey = 0;
    std::string m_strName;
    const CDbRechtArt* m_pArt = nullptr;

    // Takes the item from the access-right item table; false (unchanged)
    // when the table lacks it.
    bool Setzen(std::int32_t item, std::int32_t unter);
    void Clear() { *this = CDbRecht{}; }
    [[nodiscard]] bool IsGesetzt() const { return m_nItem != 0 || m_nSubItem != 0; }
    [[nodiscard]] bool Ist(std::int32_t item, std::int32_t unter) const
    {
        return IsGesetzt() && m_nItem == item && m_nSubItem == unter;
    }
    // The kind's required rights and conflicts; 0 without a kind (an item
    // the table lacks needs nothing and excludes nothing).
    [[nodiscard]] std::uint64_t Rechte() const;
    [[nodiscard]] std::uint64_t Konflikte() const;
};

class CDbTabUser final : public CDbTab {
public:
    // WriteLogin flags.
    static constexpr int kLogin = 1;
    static constexpr int kLogout = 2;
    static constexpr int kRefresh = 4;
    // Row-write codes of the User2Text trace.
    static constexpr int kCodeEigen = 1;
    static constexpr int kCodeAbgemeldet = 2;
    static constexpr int kCodeRecht = 3;
    static constexpr int kCodePeriode = 4;
    static constexpr int kCodePasswort = 5;
    static constexpr int kCodeHerzschlag = 8;
    static constexpr int kCodeErsterUser = 0;
    // Periods of the timer's checks (ms).
    static constexpr std::int64_t kZeilenPruefung = 10000;
    static constexpr std::int64_t kHerzschlag = 300000;
    static constexpr std::int64_t kLeerlauf = 10000;
    // The settings key of the first user's password, for a table that
    // gets its first user unattended (section Database).
    static constexpr std::string_view kErstesPasswortSchluessel = "FirstUserPassword";

    explicit CDbTabUser(CDbSitzung& sitzung);
    ~CDbTabUser() override;

    // ---- The user list -------------------------------------------------

    // The name of the user with the number: the logged-in user's own name,
    // else the listed user's; the number as text when no row names it.
    [[nodiscard]] std::string GetUserName(std::int32_t userId) const;
    // Reads every User row into the list, in table order; false (the list
    // unchanged) when the table cannot be read. An empty table gets user 1
    // "Administrator" in group 1, but only with a password: the one asked
    // for through the first-user hook, else the setting; without one no
    // user is made (message 10250 names why).
    bool LoadUsers();
    // The listed user with the name (exact); with `rechte` the group's
    // masks and allowed lists become the session's. Null when none.
    const CDbUser* FindUser(std::string_view name, bool rechte = false);
    [[nodiscard]] const CDbUser* FindUser(std::string_view name) const;
    [[nodiscard]] const CDbUser* FindUserById(std::int32_t id) const;
    // The typed password matches the stored one of the session's user (the
    // name given at login); false when the list has no such user.
    [[nodiscard]] bool CheckPassword(std::string_view passwort) const;
    // The group's masks and allowed lists of the user (none for a group
    // the list lacks).
    void CalcGroupRights(const CDbUser& user);

    // ---- Login, logout and the timer -------------------------------------

    // Logs the session's user in: the password, the question when the row
    // is logged in elsewhere (10526; OK takes the row over and the other
    // copy logs out), then the row. 1 logged in (database mode on), 0
    // refused.
    int LoginUser(std::string_view name, std::string_view passwort);
    // Whether the user's row (by name) is logged in; with `fragen` a
    // logged-in row asks 10526 and Cancel answers 1 (refused), OK 0.
    int IsLoggedIn(std::string_view name, bool fragen);
    // Writes the user's row: kLogin, kLogout, kRefresh.
    void WriteLogin(const CDbUser& user, int flags);
    // Takes over the login of another session's accessor (the session of
    // a newly opened document), which then holds none.
    void LoginUebernehmen(CDbTabUser& von);
    // Logs the own row out and forgets the user.
    void LogoutUser();
    // Marks another user's row logged out; 1 written.
    int LogOffUser(std::int32_t userId);
    // One tick of the periodic checks (row, heartbeat, idle right); false
    // when the session was logged out (it may be gone then).
    bool OnTimer(std::int64_t tick);
    void Heartbeat();
    // After the full load: the period the user may work in; 0 when none.
    int ChoosePeriode();
    void WriteTerm(std::int32_t term);
    int WritePeriode();
    int SetPassword(const std::string& hash);

    // ---- Rights and checks ---------------------------------------------

    [[nodiscard]] int TestMask(std::uint64_t benoetigt, int flags) const;
    int CheckRecht(std::int32_t item, std::int32_t unter, int flags);
    [[nodiscard]] int HatRecht(std::int32_t item, std::int32_t unter, int flags) const;
    // `art` the object's kind letter (table 150), `folgeArt` the lesson
    // sequence's kind character (table 8).
    int CheckEdit(int tab, int unter, int flags, int modus, char art, char folgeArt);
    int CheckKonflikt();
    int CheckAlleinBenutzer(std::int32_t item, std::int32_t unter, int flags);
    [[nodiscard]] int CheckSchuleJahrVersion(std::string_view name, int modus, bool meldung) const;
    [[nodiscard]] int CheckLoginSchule(std::int32_t school, std::int32_t year, std::int32_t version, bool meldung);
    int IsExklusivBelegt(bool meldung);
    int CheckAktionLaeuft() const;
    int ResetRecht();
    void ReleaseIdleRecht();
    bool SetRecht(std::int32_t item, std::int32_t unter) { return m_Recht.Setzen(item, unter); }
    void ClearRecht() { m_Recht.Clear(); }
    // Publishes the current right in the own row (Process).
    void WriteRecht();

    // The version's counter at the last six heartbeats, newest first.
    std::array<std::int32_t, 6> m_CounterHistory{};
    // The value of the history kept at the last edit check.
    std::int32_t m_nHeartbeat = 0;
    // Copies of the users' rows.
    std::vector<CDbUser> m_aUsers;
    // The current right and the edit row (table item) of the last check.
    CDbRecht m_Recht;
    int m_nEditItem = -1;
    // The group's masks of the levels 1, 2 and 4.
    std::uint64_t m_nViewMask = 0;
    std::uint64_t m_nEditMask = 0;
    std::uint64_t m_nLevel4Mask = 0;
    // Schools, SchoolYears, Versions, TermNames, Department: one entry per
    // "~" part of the group's texts.
    std::array<std::vector<std::string>, 5> m_aErlaubt;
    // The periodic checks.
    std::int64_t m_nLetzteZeile = 0;
    std::int64_t m_nLetzterHerzschlag = 0;
    std::int64_t m_nLetzterLeerlauf = 0;
    bool m_bTimerLaeuft = false;
    bool m_bEditCheck = false;
    // The UserCounterLast this copy last wrote into its row: a row that
    // holds another value was taken over by a second login of the user.
    std::int32_t m_nEigenerZaehler = 0;
    // The user this copy logged in (its row marked logged in), 0 none. The
    // login dialog changes the session's user while it is open; this one
    // changes only with a login or logout.
    std::int32_t m_nAngemeldet = 0;

    [[nodiscard]] CDbUser& Satz() const { return *m_pSatz; }

private:
    // The logged-in rows (optionally of the session's version only).
    bool LeseAngemeldete(std::vector<CDbUser>& zeilen, bool version, int codeDb, int code);
    // Opens the own row (or the user's) for a write; false when it is gone.
    bool EigeneZeile(std::int32_t userId);
    bool ErsterUser();
    // Stamps the open row with the writer and the code, then writes it.
    void Stempeln(int code);
    [[nodiscard]] std::int32_t AktuellerZaehler();

    std::unique_ptr<CDbUser> m_pSatz;
};

}  // namespace db
