// The Version and School accessors on both engines: the version counters
// and signals between two users, the counters a write of the Version row
// moves, creating versions and schools with their refusals, and the school
// number as shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "base/periodenzahl.h"
#include "database/dbschool.h"
#include "database/dbsitzung.h"
#include "database/dbtabschool.h"
#include "database/dbtabversion.h"
#include "database/dbversion.h"
#include "support/testenv.h"
#include "testdatenbank.h"

namespace dbtabversion_test {

constexpr std::int32_t kSchule = 1;
constexpr std::int32_t kJahr = 2026;
constexpr std::int32_t kVersion = 1;

class DbVersion : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        SetPeriodenZahl(1);
        testenv::Meldungen().Clear();
        TestAnmelden(m_Sitzung, GetParam(), 1);
        TestAnmelden(m_Andere, GetParam(), 2);
        m_Sitzung.m_Database.ExecuteSQL("DELETE FROM \"Version\"");
        m_Sitzung.m_Database.ExecuteSQL("DELETE FROM \"School\"");
    }

    void TearDown() override { testenv::Meldungen().Clear(); }

    void Zeile(std::int32_t version, std::int32_t counterLast, bool updateDb = false)
    {
        CDbVersion satz(kDbDsn, &m_Sitzung.m_Database);
        satz.m_Filter = {{"VERSION_ID", DbVergleich::Gleich, -1}};
        satz.Open();
        satz.AddNew();
        satz.m_SCHOOL_ID = kSchule;
        satz.m_SCHOOLYEAR_ID = kJahr;
        satz.m_VERSION_ID = static_cast<std::uint8_t>(version);
        satz.m_CounterLast = counterLast;
        satz.m_UpdateDb = updateDb;
        satz.m_USER_IDLast = 2;
        satz.Update();
        satz.Close();
    }

    // The login version's row as read now.
    CDbVersion Lesen()
    {
        CDbVersion satz(kDbDsn, &m_Sitzung.m_Database);
        satz.m_Filter = {{"VERSION_ID", DbVergleich::Gleich, kVersion}};
        satz.Open(CRecordset::forwardOnly, CRecordset::readOnly);
        EXPECT_FALSE(satz.IsEOF());
        CDbVersion kopie(satz);
        return kopie;
    }

    std::string Boxen() const
    {
        std::string text;
        for (const auto& box : testenv::Meldungen().boxes) text += box.text + "|";
        return text;
    }

    CDbSitzung m_Sitzung;
    CDbSitzung m_Andere;
};

TEST_P(DbVersion, AWriteWaitsFourCallsForAnotherUsersWriteAndGoesOnTheFifth)
{
    Zeile(kVersion, 30, true);
    CDbTabVersion& version = m_Sitzung.VersionTab();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(version.SignalVersion(CDbTabVersion::kUpdateDb), 0) << i;
    EXPECT_EQ(version.SignalVersion(CDbTabVersion::kUpdateDb), 1);
    EXPECT_EQ(version.m_nWarten, 0);
    EXPECT_EQ(m_Sitzung.m_CounterNew, 31);
    EXPECT_EQ(m_Sitzung.m_strCounterNew, "31");
    CDbVersion zeile = Lesen();
    EXPECT_EQ(zeile.m_USER_IDLast, 1);
    EXPECT_TRUE(zeile.m_UpdateDb);

    // Reset, then the other user's write goes ahead at once.
    EXPECT_EQ(version.SignalVersion(CDbTabVersion::kUpdateDb | CDbTabVersion::kZuruecksetzen), 1);
    EXPECT_FALSE(Lesen().m_UpdateDb);
    EXPECT_EQ(m_Andere.VersionTab().SignalVersion(CDbTabVersion::kAction), 1);
    EXPECT_EQ(m_Andere.m_CounterNew, 32);
    EXPECT_TRUE(Lesen().m_Action);
    // Without waiting: at once.
    EXPECT_EQ(version.SignalVersion(CDbTabVersion::kUpdateDb | CDbTabVersion::kNichtWarten), 1);
    EXPECT_EQ(m_Sitzung.m_CounterNew, 33);
}

TEST_P(DbVersion, OfTwoUsersWhoBothSawTheVersionFreeOnlyOneTakesTheWriteSignal)
{
    Zeile(kVersion, 30);
    CDbTabVersion& erste = m_Sitzung.VersionTab();
    CDbTabVersion& zweite = m_Andere.VersionTab();
    EXPECT_EQ(erste.SignalNehmen(CDbTabVersion::kUpdateDb), 1);
    EXPECT_EQ(m_Sitzung.m_CounterNew, 31);
    // The second statement finds the signal set and changes nothing.
    EXPECT_EQ(zweite.SignalNehmen(CDbTabVersion::kUpdateDb), 0);
    EXPECT_EQ(zweite.SignalNehmen(CDbTabVersion::kAction), 0);
    CDbVersion zeile = Lesen();
    EXPECT_EQ(zeile.m_CounterLast, 31);
    EXPECT_EQ(zeile.m_USER_IDLast, 1);
    EXPECT_TRUE(zeile.m_UpdateDb);
    EXPECT_FALSE(zeile.m_Action);
    // Through the signal call a refusal counts as a wait; once given back
    // the signal is the other's at once, with the next counter.
    EXPECT_EQ(zweite.SignalVersion(CDbTabVersion::kUpdateDb), 0);
    EXPECT_EQ(zweite.m_nWarten, 1);
    EXPECT_EQ(erste.SignalVersion(CDbTabVersion::kUpdateDb | CDbTabVersion::kZuruecksetzen), 1);
    EXPECT_EQ(zweite.SignalVersion(CDbTabVersion::kAction), 1);
    EXPECT_EQ(zweite.m_nWarten, 0);
    EXPECT_EQ(m_Andere.m_CounterNew, 32);
    EXPECT_EQ(erste.SignalNehmen(CDbTabVersion::kUpdateDb), 0);
    EXPECT_EQ(Lesen().m_CounterLast, 32);
}

TEST_P(DbVersion, CountersRiseByOneForTheUserWhoReadsThemBack)
{
    Zeile(kVersion, 30);
    EXPECT_EQ(m_Sitzung.VersionTab().IncrementCounter(CDbTabVersion::kCounterLast), 31);
    EXPECT_EQ(m_Andere.VersionTab().IncrementCounter(CDbTabVersion::kCounterLast), 32);
    EXPECT_EQ(m_Sitzung.VersionTab().IncrementCounter(CDbTabVersion::kUserCounterLast), 1);
    EXPECT_EQ(Lesen().m_USER_IDLast, 1);
    // No row: nothing raised, nothing made, no signal.
    m_Sitzung.m_Version = 7;
    EXPECT_EQ(m_Sitzung.VersionTab().IncrementCounter(CDbTabVersion::kCounterLast), 0);
    EXPECT_EQ(m_Sitzung.VersionTab().SignalVersion(CDbTabVersion::kUpdateDb), 0);
    EXPECT_FALSE(m_Sitzung.VersionTab().VersionExists("1", "2026", "7", 0));
}

TEST_P(DbVersion, WritingTheVersionRowMovesTheCounters)
{
    struct CFall {
        const char* was;
        std::int32_t gespeichert;  // CounterLast of the row, 0: no row
        int flags;
        bool neueVersion;          // action 223 without sub-item
        bool neu;                  // the session's version is new
        std::int32_t counterLast;  // afterwards
        std::int32_t loaded;
        std::int32_t counterNew;
    };
    const CFall faelle[] = {
        {"the greatest of the three", 30, CDbTabVersion::kNichtAllein, false, false, 30, 30, 25},
        {"a new write takes the next", 30, CDbTabVersion::kNeuSchreiben, false, false, 31, 31, 31},
        {"a copy into a new version starts from the loaded", 30, CDbTabVersion::kNeuSchreiben, true, false, 26, 26, 26},
        {"a missing row starts at 1", 0, CDbTabVersion::kNeuSchreiben | CDbTabVersion::kAllein, false, false, 2, 2, 2},
        // The end of a new version's first write: its rows carry 2, which
        // the other users must not count as read before the next write.
        {"a new version keeps the counter of its rows", 2, CDbTabVersion::kNichtAllein, false, true, 2, 1, 25},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        m_Sitzung.m_Database.ExecuteSQL("DELETE FROM \"Version\"");
        if (fall.gespeichert != 0) Zeile(kVersion, fall.gespeichert);
        m_Sitzung.m_CounterLoaded = 20;
        m_Sitzung.SetCounterNew(25);
        m_Sitzung.m_NewVersion = fall.neu ? 1 : 0;
        m_Sitzung.m_CurAktion = fall.neueVersion ? CDbAktion{223, 0, 0} : CDbAktion{};
        EXPECT_EQ(m_Sitzung.VersionTab().WriteVersionRow(fall.flags), 1);
        const CDbVersion zeile = Lesen();
        EXPECT_EQ(zeile.m_CounterLast, fall.counterLast);
        EXPECT_EQ(m_Sitzung.m_CounterLoaded, fall.loaded);
        EXPECT_EQ(m_Sitzung.m_CounterNew, fall.counterNew);
        EXPECT_EQ(m_Sitzung.m_NewVersion, fall.gespeichert == 0 || fall.neu ? 1u : 0u);
        EXPECT_EQ(zeile.m_Only1User, (fall.flags & CDbTabVersion::kAllein) != 0);
        EXPECT_EQ(zeile.m_USER_ID, 1);
    }
    m_Sitzung.m_CurAktion = {};
    EXPECT_TRUE(testenv::Meldungen().boxes.empty()) << Boxen();
}

TEST_P(DbVersion, CreatingAVersionRefusesAnExistingNumberAndALongText)
{
    Zeile(2, 30);
    m_Sitzung.m_CounterLoaded = 40;
    m_Sitzung.SetCounterNew(35);
    CDbTabVersion& version = m_Sitzung.VersionTab();
    EXPECT_EQ(version.CreateVersion(2, "Plan"), 2);
    EXPECT_NE(Boxen().find("bereits ein Eintrag mit dieser Id-Nummer"), std::string::npos) << Boxen();
    testenv::Meldungen().Clear();
    EXPECT_EQ(version.CreateVersion(3, std::string(51, 'x')), 0);
    EXPECT_NE(Boxen().find("Der eingegebene Text ist zu lang."), std::string::npos) << Boxen();
    testenv::Meldungen().Clear();
    // 50 letters, some of them two bytes long, are allowed.
    EXPECT_EQ(version.CreateVersion(3, std::string(40, 'x') + "ääääääääää"), 1);
    EXPECT_EQ(m_Sitzung.m_CounterNew, 41);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty()) << Boxen();

    ASSERT_TRUE(version.ReadVersions());
    EXPECT_EQ(version.GetVersionList(kSchule, kJahr), "2,3");
    EXPECT_EQ(version.GetVersionList(kSchule, 2025), "");
    ASSERT_NE(version.FindVersion(kSchule, kJahr, 3), nullptr);
    EXPECT_EQ(version.FindVersion(kSchule, kJahr, 3)->m_CounterLast, 41);
    EXPECT_EQ(version.FindVersion(kSchule, kJahr, 4), nullptr);
    EXPECT_TRUE(version.VersionExists("1", "2026", "3", 1));
    EXPECT_EQ(m_Sitzung.m_Version, 3);
    EXPECT_EQ(m_Sitzung.m_strVersion, "3");
}

TEST_P(DbVersion, SchoolsAreCreatedOnceAndWrittenByTheLogin)
{
    CDbTabSchool& schule = m_Sitzung.SchoolTab();
    EXPECT_EQ(schule.CreateSchool("4711a", "Gymnasium"), 1);
    EXPECT_EQ(schule.CreateSchool("4711", "Noch eins"), 2);
    EXPECT_EQ(schule.CreateSchool("12", std::string(51, 'n')), 0);
    EXPECT_TRUE(schule.SchoolExists("4711"));
    EXPECT_FALSE(schule.SchoolExists("12"));

    m_Sitzung.m_SchoolId = 12;
    m_Sitzung.m_strSchoolNo = "012";
    EXPECT_TRUE(schule.WriteSchoolRow(0));
    EXPECT_TRUE(schule.WriteSchoolRow(0));
    ASSERT_TRUE(schule.ReadSchools());
    std::vector<std::tuple<std::int32_t, std::string, std::int32_t>> zeilen;
    for (const CDbSchool& s : schule.m_aSchools) zeilen.emplace_back(s.m_SCHOOL_ID, s.m_SchoolNo, s.m_USER_ID);
    std::sort(zeilen.begin(), zeilen.end());
    EXPECT_EQ(zeilen, (std::vector<std::tuple<std::int32_t, std::string, std::int32_t>>{{12, "012", 1}, {4711, "4711a", 0}}));
}

TEST(DbSchoolText, TheNumberFollowsATextThatIsNotPlainlyTheNumber)
{
    EXPECT_EQ(CDbTabSchool::FormatSchoolText("4711", 0), "4711");
    EXPECT_EQ(CDbTabSchool::FormatSchoolText("4711a", 0), "4711a (4711)");
    EXPECT_EQ(CDbTabSchool::FormatSchoolText("4711a", CDbTabSchool::kMitTitel), "Schulnummer: 4711a (4711)");
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbVersion, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace dbtabversion_test
