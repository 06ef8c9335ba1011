// The rights and edit checks of the database user: the fixed tables and
// masks, the answers outside database mode, and on both engines the
// current rights other users publish in their rows, the allowed schools
// and versions, the login with its take-over, the heartbeat and the first
// user of an empty table.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "calendar/periodensatz.h"
#include "database/dbrechtart.h"
#include "database/dbsitzung.h"
#include "database/dbtabuser.h"
#include "database/dbtabusergroup.h"
#include "database/dbuser.h"
#include "database/dbusergroup.h"
#include "database/testdatenbank.h"
#include "database/userverw.h"
#include "model/aktuelleperiode.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/schule.h"
#include "model/untdatenbank.h"
#include "support/testenv.h"

namespace {

bool Gezeigt(const char* teil)
{
    for (const MeldungBox& box : testenv::Meldungen().boxes) {
        if (box.text.find(teil) != std::string::npos) return true;
    }
    return false;
}

TEST(DbRechtArt, MasksOfAllAndAnyOfRequiredRights)
{
    constexpr std::uint64_t kVertretung = 0x1000;
    constexpr std::uint64_t kBesondere = 0x200;
    constexpr std::uint64_t kUnterricht = 0x400;
    const std::uint64_t kalender = dbrechte::FindRechtArt(std::uint64_t{1} << 21)->m_nRechte;
    struct CFall {
        std::uint64_t benoetigt;
        std::uint64_t maske;
        bool passt;
    };
    const CFall faelle[] = {
        {0, 0, true},
        {kUnterricht, kUnterricht | kBesondere, true},
        {kUnterricht | kBesondere, kUnterricht, false},
        // Any of SpecialData and Substitution: one of them suffices.
        {kalender, kVertretung, true},
        {kalender, kBesondere, true},
        {kalender, kUnterricht, false},
        {kalender, 0, false},
    };
    for (const CFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << std::hex << fall.benoetigt << " " << fall.maske);
        EXPECT_EQ(dbrechte::MaskPasst(fall.benoetigt, fall.maske), fall.passt);
    }
}

TEST(DbRechtArt, KindsEditItemsListsAndGroupMasks)
{
    for (int bit = 0; bit < 36; ++bit) EXPECT_NE(dbrechte::FindRechtArt(std::uint64_t{1} << bit), nullptr) << bit;
    EXPECT_EQ(dbrechte::FindRechtArt(std::uint64_t{1} << 36), nullptr);
    EXPECT_EQ(dbrechte::FindRechtArt(std::uint64_t{1} << 13)->m_nKonflikte, dbrechte::kExklusiv);
    EXPECT_EQ(dbrechte::FindRechtArt(std::uint64_t{1} << 3)->m_nKonflikte, dbrechte::kAlle);

    const std::pair<int, int> items[] = {{100, 226}, {200, 231}, {8, 232}, {20, 0}, {57, 0}, {152, 245},
                                         {157, -1},  {53, -1},   {54, -1},  {164, -1}, {166, -1}};
    for (const auto& [code, item] : items) EXPECT_EQ(dbrechte::FindEditRecht(code), item) << code;

    EXPECT_TRUE(dbrechte::IsInList("7", ""));
    EXPECT_TRUE(dbrechte::IsInList("2", "1,2"));
    EXPECT_FALSE(dbrechte::IsInList("12", "1,2"));
    EXPECT_EQ(dbrechte::CountFields("1,2~3~", '~'), 3);

    CDbUserGroup gruppe;
    gruppe.m_OpenSchool = true;
    gruppe.m_Lesson = 3;     // view and edit
    gruppe.m_Substitution = 1;  // view
    EXPECT_EQ(dbrechte::CalcMask(gruppe, 1), 0x1u | 0x400u | 0x1000u);
    EXPECT_EQ(dbrechte::CalcMask(gruppe, 2), 0x1u | 0x400u);
    EXPECT_EQ(dbrechte::CalcMask(gruppe, 4), 0x1u);
}

TEST(DbRechte, OutsideDatabaseModeEveryCheckAllows)
{
    CDbSitzung sitzung;
    db::CDbTabUser& user = sitzung.UserTab();
    testenv::Meldungen().Clear();
    EXPECT_EQ(user.CheckRecht(234, 0, 0), 1);
    EXPECT_EQ(user.HatRecht(234, 0, 2), 1);
    EXPECT_EQ(user.CheckEdit(200, 0, 2, 0, ' ', ' '), 1);
    EXPECT_EQ(user.CheckAlleinBenutzer(7, 0, 1), 1);
    EXPECT_EQ(user.CheckSchuleJahrVersion("P1", 1, true), 1);
    EXPECT_EQ(user.CheckLoginSchule(9, 9, 9, true), 1);
    EXPECT_EQ(user.ResetRecht(), 1);
    EXPECT_EQ(user.IsExklusivBelegt(true), 0);
    EXPECT_EQ(CDbTabUser::CheckRecht(234), 1);
    EXPECT_EQ(CDbTabUser::CheckEdit(nullptr, 200, 0, 2), 1);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

// Users A (group 1, all rights) and B (group 2: lessons, schools 1 and 2,
// version 3) on school 1, school year 2026, version 1; A's and B's
// sessions each logged in.
class DbRechteTest : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        TestAnmelden(m_A, GetParam(), 1);
        TestAnmelden(m_B, GetParam(), 2);
        CDatabase& db = m_A.m_Database;
        // A version row of an earlier test would clash with the one the
        // heartbeat test makes.
        for (const char* tabelle : {"User", "UserGroup", "Version"})
            db.ExecuteSQL(std::string("DELETE FROM \"") + tabelle + "\"");
        ASSERT_TRUE(m_A.UserGroupTab().ReadUserGroups());
        db.ExecuteSQL("INSERT INTO \"UserGroup\" (\"USER_GROUP_ID\", \"Name\", \"Schools\", \"SchoolYears\", \"Versions\", "
                      "\"Lesson\") VALUES (2, 'Planer', '1, 2', '', '3', 3)");
        ASSERT_TRUE(NeuerUserAnlegen(m_A, CNeuerUserEingabe{"A", 1, "a", "a"}));
        ASSERT_TRUE(NeuerUserAnlegen(m_A, CNeuerUserEingabe{"B", 2, "b", "b"}));
        for (CDbSitzung* s : {&m_A, &m_B}) {
            ASSERT_TRUE(s->UserGroupTab().ReadUserGroups());
            ASSERT_TRUE(s->UserTab().LoadUsers());
        }
        Anmelden(m_A, "A", "a");
        Anmelden(m_B, "B", "b");
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        testenv::Meldungen().antwort = IDOK;
        for (CDbSitzung* s : {&m_A, &m_B}) s->m_Database.Close();
    }

    static void Anmelden(CDbSitzung& s, const char* name, const char* passwort)
    {
        s.m_strUser = name;
        ASSERT_EQ(s.UserTab().LoginUser(name, passwort), 1);
    }

    // The user's row as stored now.
    CDbUser Zeile(const char* name)
    {
        EXPECT_TRUE(m_B.UserTab().LoadUsers());
        const CDbUser* user = std::as_const(m_B.UserTab()).FindUser(name);
        return user != nullptr ? *user : CDbUser();
    }

    CSchule m_Schule;
    CDbSitzung m_A;
    CDbSitzung m_B;
};

TEST_P(DbRechteTest, AnotherUsersActivityRefusesTheEdit)
{
    ASSERT_EQ(m_A.UserTab().CheckRecht(234, 0, 0), 1);
    EXPECT_EQ(Zeile("A").m_Process, 234);

    EXPECT_EQ(m_B.UserTab().CheckEdit(200, 0, 2, 0, ' ', ' '), 0);
    EXPECT_TRUE(Gezeigt("Diese Aktion ist wegen der Tätigkeiten anderer Benutzer derzeit nicht möglich:"));
    EXPECT_TRUE(Gezeigt("A: $Optimierung"));
    EXPECT_FALSE(m_B.UserTab().m_Recht.IsGesetzt());

    // A gives the right up: B's edit goes on and publishes its right.
    ASSERT_EQ(m_A.UserTab().ResetRecht(), 1);
    testenv::Meldungen().Clear();
    EXPECT_EQ(m_B.UserTab().CheckEdit(200, 0, 2, 0, ' ', ' '), 1);
    EXPECT_EQ(Zeile("B").m_Process, 231);
    // The current right: no second look at the other rows.
    EXPECT_EQ(m_B.UserTab().CheckEdit(200, 0, 2, 0, ' ', ' '), 1);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_P(DbRechteTest, TestOnlyEditKeepsTheCurrentRightAndMissingRightsRefuse)
{
    db::CDbTabUser& b = m_B.UserTab();
    ASSERT_EQ(b.CheckRecht(231, 0, 0), 1);
    // Mode bit 0: a test of the master data, refused for lack of rights,
    // leaves lessons current.
    EXPECT_EQ(b.CheckEdit(100, 0, 2, 1, ' ', ' '), 0);
    EXPECT_TRUE(Gezeigt("Sie haben nicht die erforderlichen Berechtigungen für diese Aktion:"));
    EXPECT_TRUE(Gezeigt("Stammdaten: bearbeiten"));
    EXPECT_TRUE(b.m_Recht.Ist(231, 0));
    // Without mode bit 0 the refusal clears it.
    EXPECT_EQ(b.CheckEdit(100, 0, 2, 0, ' ', ' '), 0);
    EXPECT_FALSE(b.m_Recht.IsGesetzt());
}

TEST_P(DbRechteTest, ItemsAndCodesWithoutRowsDoNotFail)
{
    db::CDbTabUser& b = m_B.UserTab();
    // Item 7 is not in the item table: no rights needed, only the other
    // users count.
    EXPECT_EQ(b.HatRecht(7, 0, 2), 1);
    EXPECT_EQ(b.CheckAlleinBenutzer(7, 0, 1), 0);
    EXPECT_TRUE(Gezeigt("Diese Verarbeitung ist nur möglich wenn kein anderer User angemeldet ist"));
    m_A.UserTab().LogoutUser();
    EXPECT_EQ(b.CheckAlleinBenutzer(7, 0, 1), 1);
    EXPECT_TRUE(m_B.m_Alone);
    EXPECT_EQ(m_B.m_ReservedAlone[1], 7);
    // Sub-codes without a row are checked as their table (lessons here).
    for (const int unter : {157, 53, 54, 164, 166}) {
        b.ClearRecht();
        EXPECT_EQ(b.CheckEdit(200, unter, 2, 0, ' ', ' '), 1) << unter;
        EXPECT_TRUE(b.m_Recht.Ist(231, 0)) << unter;
    }
    // Item 0 passes while nothing is current.
    b.ClearRecht();
    EXPECT_EQ(b.CheckEdit(20, 0, 2, 0, ' ', ' '), 1);
    EXPECT_FALSE(b.m_Recht.IsGesetzt());
}

TEST_P(DbRechteTest, SchoolsYearsVersionsAndPeriodsOfTheGroup)
{
    db::CDbTabUser& b = m_B.UserTab();
    // Schools "1, 2" (blanks are taken out), SchoolYears empty, Versions "3".
    EXPECT_EQ(b.CheckLoginSchule(2, 2026, 3, true), 1);
    EXPECT_EQ(b.CheckLoginSchule(2, 1999, 3, true), 1);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(b.CheckLoginSchule(2, 2026, 4, true), 0);
    EXPECT_TRUE(Gezeigt("Keine Berechtigung für diese Schule, dieses Schuljahr oder diese Version."));
    EXPECT_EQ(b.CheckLoginSchule(3, 2026, 3, false), 0);

    // Two parts: version 3 with every period of schools 1 and 2, or any
    // version with period P2.
    m_A.m_Database.ExecuteSQL("UPDATE \"UserGroup\" SET \"Schools\" = '1,2~1,2', \"SchoolYears\" = '~', "
                              "\"TermNames\" = '~P2' WHERE \"USER_GROUP_ID\" = 2");
    ASSERT_TRUE(m_B.UserGroupTab().ReadUserGroups());
    ASSERT_NE(b.FindUser("B", true), nullptr);
    m_B.m_Version = 1;
    EXPECT_EQ(b.CheckSchuleJahrVersion("P2", 1, false), 1);
    EXPECT_EQ(b.CheckSchuleJahrVersion("P1", 1, true), 0);
    EXPECT_TRUE(Gezeigt("Sie haben keine Berechtigung für die gewählte Periode.\nP1"));
    m_B.m_Version = 3;
    EXPECT_EQ(b.CheckSchuleJahrVersion("P1", 1, false), 1);
}

TEST_P(DbRechteTest, AnUnprocessedActionRefusesRightsAndEdits)
{
    m_B.m_AktItem[0] = 232;
    EXPECT_EQ(m_B.UserTab().CheckRecht(231, 0, 0), 0);
    EXPECT_TRUE(Gezeigt("Diese Aktion ist nicht ausführbar, bis die aktuelle Aktion abgeschlossen ist:\n$Unterrichtsplanung"));
    EXPECT_EQ(m_B.UserTab().CheckEdit(200, 0, 2, 0, ' ', ' '), 0);
    m_B.m_AktItem[0] = 0;
    EXPECT_EQ(m_B.UserTab().CheckRecht(231, 0, 0), 1);
}

TEST_P(DbRechteTest, ExclusiveUseOfAnotherUser)
{
    EXPECT_EQ(m_B.UserTab().IsExklusivBelegt(true), 0);
    m_A.UserTab().SetRecht(223, 0);
    m_A.UserTab().WriteRecht();
    EXPECT_EQ(m_B.UserTab().IsExklusivBelegt(true), 1);
    EXPECT_TRUE(Gezeigt("Ein anderer User verwendet Horix exklusiv:\nA"));
}

TEST_P(DbRechteTest, LoginRefusalsRefreshAndTakeOver)
{
    // A wrong password: 210003, database mode stays off.
    CDbSitzung c;
    TestAnmelden(c, GetParam(), 0);
    c.m_DbMode = false;
    ASSERT_TRUE(c.UserGroupTab().ReadUserGroups());
    ASSERT_TRUE(c.UserTab().LoadUsers());
    c.m_strUser = "A";
    EXPECT_EQ(c.UserTab().LoginUser("A", "falsch"), 0);
    EXPECT_TRUE(Gezeigt("Das Passwort ist falsch !"));
    EXPECT_FALSE(c.m_DbMode);

    // A logged in elsewhere: Cancel refuses.
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDCANCEL;
    EXPECT_EQ(c.UserTab().LoginUser("A", "a"), 0);
    EXPECT_TRUE(Gezeigt("Dieser Benutzer ist bereits eingeloggt."));
    EXPECT_FALSE(c.m_DbMode);

    // The same user again in the same copy: a refresh, no question.
    testenv::Meldungen().Clear();
    EXPECT_EQ(m_A.UserTab().LoginUser("A", "a"), 1);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    // OK takes the row over; A's copy finds out at its next row check and
    // logs out without logging the row out.
    testenv::Meldungen().antwort = IDOK;
    EXPECT_EQ(c.UserTab().LoginUser("A", "a"), 1);
    EXPECT_TRUE(c.m_DbMode);
    testenv::Meldungen().Clear();
    EXPECT_FALSE(m_A.UserTab().OnTimer(20000));
    EXPECT_TRUE(Gezeigt("Sie wurden von einem anderen Benutzer ausgeloggt:"));
    EXPECT_FALSE(m_A.m_DbMode);
    EXPECT_TRUE(Zeile("A").m_LoggedIn);
    EXPECT_TRUE(c.UserTab().OnTimer(20000));
    c.m_Database.Close();
}

TEST_P(DbRechteTest, AnotherUserLoggedOffAndTheLoginOfAnotherUserInTheSameCopy)
{
    // B logs A off: A's next row check shows B's name and logs out.
    ASSERT_EQ(m_B.UserTab().LogOffUser(1), 1);
    EXPECT_FALSE(m_A.UserTab().OnTimer(20000));
    EXPECT_TRUE(Gezeigt("Sie wurden von einem anderen Benutzer ausgeloggt:\nB"));
    EXPECT_FALSE(Zeile("A").m_LoggedIn);

    // B's copy logs in A: B's row is logged out first.
    m_B.m_strUser = "A";
    EXPECT_EQ(m_B.UserTab().LoginUser("A", "a"), 1);
    EXPECT_FALSE(Zeile("B").m_LoggedIn);
    EXPECT_TRUE(Zeile("A").m_LoggedIn);
    EXPECT_EQ(m_B.m_UserId, 1);
}

TEST_P(DbRechteTest, HeartbeatLogsOffUsersFiveIntervalsBehind)
{
    m_A.m_Database.ExecuteSQL("INSERT INTO \"Version\" (\"SCHOOL_ID\", \"SCHOOLYEAR_ID\", \"VERSION_ID\") VALUES (1, 2026, 1)");
    db::CDbTabUser& a = m_A.UserTab();
    for (int i = 0; i < 5; ++i) a.Heartbeat();
    EXPECT_EQ(a.m_CounterHistory.back(), 0);
    EXPECT_TRUE(Zeile("B").m_LoggedIn);
    a.Heartbeat();
    // Six heartbeats of A without one of B.
    EXPECT_EQ(a.m_CounterHistory.front(), 6);
    EXPECT_EQ(a.m_CounterHistory.back(), 1);
    EXPECT_FALSE(Zeile("B").m_LoggedIn);
    EXPECT_EQ(Zeile("A").m_UserCounterLast, 6);
    EXPECT_TRUE(Zeile("A").m_LoggedIn);
}

TEST_P(DbRechteTest, TheFirstUserOfAnEmptyTableNeedsAPassword)
{
    CPlattformAngaben plattform;
    plattform.konfigOrdner = testenv::FreshDir("dbrechte_erster");
    plattform.tempOrdner = plattform.konfigOrdner;
    CHApp app(plattform);
    app.SetupSettingsStores(std::nullopt);

    m_A.m_Database.ExecuteSQL("DELETE FROM \"User\"");
    db::CDbTabUser& a = m_A.UserTab();
    ASSERT_TRUE(a.LoadUsers());
    EXPECT_TRUE(a.m_aUsers.empty());
    EXPECT_TRUE(Gezeigt("Die Benutzertabelle ist leer"));

    app.WriteSettingString("Database", "FirstUserPassword", "anfang", 1);
    ASSERT_TRUE(a.LoadUsers());
    ASSERT_EQ(a.m_aUsers.size(), 1u);
    EXPECT_EQ(a.m_aUsers[0].m_USER_ID, 1);
    EXPECT_EQ(a.m_aUsers[0].m_Name, "Administrator");
    m_A.m_strUser = "Administrator";
    EXPECT_FALSE(a.CheckPassword(""));
    EXPECT_TRUE(a.CheckPassword("anfang"));
}

TEST_P(DbRechteTest, TheModelsChecksAskTheSession)
{
    SetUntDbDienst(&m_B);
    EXPECT_EQ(CDbTabUser::HatRecht(231, 0, 0x82), 1);
    EXPECT_EQ(CDbTabUser::HatRecht(226, 0, 0x82), 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(CDbTabUser::CheckRecht(231), 1);
    EXPECT_TRUE(m_B.UserTab().m_Recht.Ist(231, 0));
    CDbTabUser::ResetRecht();
    EXPECT_FALSE(m_B.UserTab().m_Recht.IsGesetzt());
    EXPECT_EQ(CDbTabUser::CheckEdit(nullptr, 100, 0, 2), 0);
    SetUntDbDienst(nullptr);
}

TEST_P(DbRechteTest, ThePeriodTheUserMayWorkIn)
{
    db::CDbTabUser& b = m_B.UserTab();
    // A single period: TERM_ID 0.
    m_A.m_Database.ExecuteSQL("UPDATE \"User\" SET \"TERM_ID\" = 9 WHERE \"Name\" = 'B'");
    EXPECT_EQ(b.ChoosePeriode(), 1);
    EXPECT_EQ(Zeile("B").m_TERM_ID, 0);

    for (const char* name : {"P1", "P2"}) {
        auto periode = std::make_unique<CPeriode>();
        periode->m_strName = name;
        periode->m_nDbNr = name[1] - '0';
        periode->m_Von.Set(name[1] == '1' ? 20260901 : 20270201, 1);
        periode->m_Bis.Set(name[1] == '1' ? 20270131 : 20270630, 1);
        PeriodeAufnehmen(std::move(periode), name[1] == '1');
    }
    ASSERT_GT(GetPeriodenZahl(), 1);
    auto erlauben = [&](const char* perioden) {
        m_A.m_Database.ExecuteSQL(std::string("UPDATE \"UserGroup\" SET \"Versions\" = '', \"TermNames\" = '") + perioden +
                                  "' WHERE \"USER_GROUP_ID\" = 2");
        ASSERT_TRUE(m_B.UserGroupTab().ReadUserGroups());
        ASSERT_NE(b.FindUser("B", true), nullptr);
        testenv::Meldungen().Clear();
    };
    // The active period allowed: kept.
    erlauben("P1,P2");
    EXPECT_EQ(b.ChoosePeriode(), 1);
    EXPECT_EQ(Zeile("B").m_TERM_ID, 1);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    // Not allowed: the first allowed one, with the message.
    erlauben("P2");
    EXPECT_EQ(b.ChoosePeriode(), 1);
    EXPECT_TRUE(Gezeigt("Sie arbeiteten zuletzt in der folgenden Periode:\nP1\nLeider fehlt Ihnen im Moment die für diese "
                        "Periode erforderliche Berechtigung.\nStatt dessen wird folgende Periode eingestellt:\nP2\nWenden Sie "
                        "sich bitte an Ihren Systemadministrator."));
    EXPECT_EQ(ThePeriodenVerw().m_nAktivIndex, 1);
    EXPECT_EQ(Zeile("B").m_TERM_ID, 2);
    // None allowed.
    erlauben("P9");
    EXPECT_EQ(b.ChoosePeriode(), 0);
    EXPECT_TRUE(Gezeigt("Sie haben für keine der vorhandenen Perioden die erforderliche Berechtigung.\nWenden Sie sich"));
    ThePeriodenVerw().DeleteAll();
    SetPeriodenZahl(1);
    SetAktuellePeriode(0);
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbRechteTest, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
