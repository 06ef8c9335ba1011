// The database session: the document name of a session, the last login,
// the accessor registry, and login, empty-version load and logout on both
// engines.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/happ.h"
#include "base/programm.h"
#include "database/dbcommondata.h"
#include "database/dbsitzung.h"
#include "database/dbsitzungdienste.h"
#include "database/dbtab.h"
#include "database/dbtabcommondata.h"
#include "database/dbversion.h"
#include "fixturesatz.h"
#include "model/elliste.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/raum.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "support/testenv.h"
#include "testdatenbank.h"

namespace {

// An accessor that notes what the session asks of it.
class CProtokollTab final : public CDbTab {
public:
    CProtokollTab(CDbSitzung& sitzung, std::uint8_t code, std::vector<std::string>& protokoll)
        : CDbTab(sitzung, code), m_Protokoll(protokoll)
    {
    }
    void AfterLoginRead() override { m_Protokoll.push_back("laden " + std::to_string(GetTabCode())); }
    int WriteTable() override
    {
        m_Protokoll.push_back("schreiben " + std::to_string(GetTabCode()));
        return 0;
    }

private:
    std::vector<std::string>& m_Protokoll;
};

// The main frame's timer, ticked by hand.
class CTestZeitgeber final : public IDbZeitgeber {
public:
    std::uint32_t Start(std::uint32_t id, int millisekunden, std::function<void()> tick) override
    {
        m_Id = id;
        m_Millisekunden = millisekunden;
        m_Tick = std::move(tick);
        return id;
    }
    void Kill(std::uint32_t id) override
    {
        if (id == m_Id) m_Id = 0;
        ++m_Kills;
    }
    std::uint32_t m_Id = 0;
    int m_Millisekunden = 0;
    int m_Kills = 0;
    std::function<void()> m_Tick;
};

// A login dialog that logs the user in as the real one does on OK.
class CTestLogin final : public IDbLoginDialog {
public:
    int Run(CDbSitzung& sitzung, int modus) override
    {
        m_Modi.push_back(modus);
        if (!m_bOk) {
            sitzung.m_State = CDbSitzung::kKeineSitzung;
            return 0;
        }
        sitzung.m_strSchoolNo = "4711";
        sitzung.m_strSchoolId = "4711";
        sitzung.m_SchoolId = 4711;
        sitzung.m_strSchoolYearNo = "2006";
        sitzung.m_strSchoolYearId = "2006";
        sitzung.m_SchoolYearId = 2006;
        sitzung.m_Version = 3;
        sitzung.m_strVersion = "3";
        sitzung.m_UserId = 1;
        sitzung.m_DbMode = true;
        return 1;
    }
    bool m_bOk = true;
    std::vector<int> m_Modi;
};

class CTestUmgebung final : public IDbSitzungUmgebung {
public:
    [[nodiscard]] bool IsLadenAbgebrochen() const override { return m_bAbbruch; }
    bool m_bAbbruch = false;
};

// A school of its own for each test, so its session starts fresh.
class DbSitzungTest : public ::testing::Test {
protected:
    CSchule m_Schule;
    CSchulAuswahl m_Auswahl{m_Schule};
    CDbSitzung& m_Sitzung = ModellOhneTabellen(TheDbSitzung());
    std::vector<std::string> m_Protokoll;

    // The tests register accessors of their own.
    static CDbSitzung& ModellOhneTabellen(CDbSitzung& sitzung)
    {
        sitzung.m_bModellTabellen = false;
        return sitzung;
    }

    CDbTab& Tab(std::uint8_t code, std::vector<CDbTab*> subTabs = {})
    {
        return m_Sitzung.TabHinzufuegen(std::make_unique<CProtokollTab>(m_Sitzung, code, m_Protokoll), nullptr,
                                        nullptr, std::move(subTabs));
    }
};

TEST_F(DbSitzungTest, DocumentNamesSplitIntoSchoolYearAndVersion)
{
    struct Fall {
        const char* name;
        bool datenbank;
        const char* schule;
        const char* jahr;
        const char* version;
        std::int32_t versionNr;
    };
    const Fall faelle[] = {
        {"DB~1~2006~3", true, "1", "2006", "3", 3},
        {"DB~1~2006~3.kvn", false, "", "", "", 0},
        {"1~2006~3", false, "", "", "", 0},
        {"DB~A\\B~06\\07~12", true, "A/B", "06/07", "12", 12},
        // Fewer parts than the program builds: the missing ones are empty.
        {"DB~1~2006", true, "1", "2006", "", 0},
        {"DB~1", true, "1", "", "", 0},
        {"DB~", true, "", "", "", 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CDbSitzung sitzung;
        EXPECT_EQ(sitzung.ParseDbName(fall.name), fall.datenbank);
        EXPECT_EQ(sitzung.m_strSchoolNo, fall.schule);
        EXPECT_EQ(sitzung.m_strSchoolYearNo, fall.jahr);
        EXPECT_EQ(sitzung.m_strVersion, fall.version);
        EXPECT_EQ(sitzung.m_Version, fall.versionNr);
    }
}

TEST_F(DbSitzungTest, DocumentNameTurnsSlashesIntoHyphensAndParsesBack)
{
    m_Sitzung.m_strSchoolNo = "A/B\\C";
    m_Sitzung.m_strSchoolYearNo = "2006/07";
    m_Sitzung.m_strVersion = "3";
    EXPECT_EQ(m_Sitzung.GetDbName(), "DB~A-B-C~2006-07~3");
    EXPECT_EQ(m_Sitzung.GetVersionText(0), "3");
    EXPECT_EQ(m_Sitzung.GetVersionText(1), "Version: 3");

    CDbSitzung zurueck;
    ASSERT_TRUE(zurueck.ParseDbName(m_Sitzung.GetDbName()));
    EXPECT_EQ(zurueck.m_strSchoolNo, "A-B-C");
    EXPECT_EQ(zurueck.m_Version, 3);
}

TEST_F(DbSitzungTest, LastLoginIsKeptInSectionDatabase)
{
    CPlattformAngaben plattform;
    plattform.konfigOrdner = testenv::FreshDir("dbsitzung_login");
    plattform.tempOrdner = plattform.konfigOrdner;
    CHApp app(plattform);
    app.SetupSettingsStores(std::nullopt);

    // Nothing stored: the default user.
    m_Sitzung.InitSession();
    EXPECT_EQ(m_Sitzung.m_strUser, "Administrator");
    EXPECT_EQ(m_Sitzung.m_strSchoolNo, "");
    EXPECT_EQ(m_Sitzung.m_strVersion, "0");

    // Without a school number nothing is written.
    m_Sitzung.m_strUser = "Meier";
    m_Sitzung.SaveLastLogin();
    EXPECT_EQ(app.GetSettingString("Database", "User", "-", 1), "-");

    m_Sitzung.m_strSchoolNo = "-0815x";
    m_Sitzung.m_strSchoolYearNo = "2006/07";
    m_Sitzung.m_Version = 255;
    m_Sitzung.SaveLastLogin();
    CDbSitzung danach;
    danach.InitSession();
    EXPECT_EQ(danach.m_strSchoolNo, "-0815x");
    EXPECT_EQ(danach.m_SchoolId, 815);
    EXPECT_EQ(danach.m_strSchoolId, "815");
    EXPECT_EQ(danach.m_SchoolYearId, 200607);
    EXPECT_EQ(danach.m_strVersion, "255");
    EXPECT_EQ(danach.m_strUser, "Meier");
}

TEST_F(DbSitzungTest, AccessorsAreRegisteredInLoadOrderAndFoundByCode)
{
    CDbTab& zeitwunsch = Tab(CDbSitzung::kZeitwunschCode);
    CDbTab& untZeitwunsch = Tab(CDbSitzung::kZeitwunschCode);
    CDbTab& raum = Tab(102, {&zeitwunsch});
    m_Sitzung.m_pUntZeitwunschTab = &untZeitwunsch;
    m_Sitzung.InitSession();
    // The common data are the session's own and come first.
    CDbTab* allgemein = &m_Sitzung.CommonDataTab();
    ASSERT_EQ(m_Sitzung.m_Tabs, (std::vector<CDbTab*>{allgemein, &zeitwunsch, &untZeitwunsch, &raum}));
    EXPECT_EQ(m_Sitzung.FindTab(CDbTabCommonData::kCode), allgemein);
    EXPECT_TRUE(allgemein->m_bNichtSchreiben);
    EXPECT_TRUE(zeitwunsch.m_bIsSubTable);

    CUnt unt;
    CRaum r;
    EXPECT_EQ(m_Sitzung.FindTab(155, &unt), &untZeitwunsch);
    EXPECT_EQ(m_Sitzung.FindTab(155, static_cast<const CElement0*>(&r)), &zeitwunsch);
    EXPECT_EQ(m_Sitzung.FindTab(0, static_cast<const CElement0*>(&r)), nullptr);
    EXPECT_EQ(m_Sitzung.FindTab(102), &raum);

    // A second InitSession registers the same accessors again, not twice.
    m_Sitzung.InitSession();
    EXPECT_EQ(m_Sitzung.m_Tabs.size(), 4U);
}

TEST_F(DbSitzungTest, TableCodesOfKindLettersAndWindowCodes)
{
    EXPECT_EQ(CDb::GetArtNr('k'), 0);
    EXPECT_EQ(CDbSitzung::GetArtLetter(CDb::GetArtNr('K')), 'K');
    EXPECT_EQ(CDbSitzung::GetArtLetter(0), ' ');
    const std::pair<std::uint16_t, int> codes[] = {{0x4162, 14}, {0x4D61, 11}, {0x4D73, 10}, {0x5566, 8},
                                                  {0x556E, 200}, {0x5674, 17}, {0x5776, 21}, {0x5777, 0}};
    for (const auto& [code, tab] : codes) EXPECT_EQ(CDbSitzung::GetArtNrByCode(code), tab) << code;
}

TEST_F(DbSitzungTest, LogoutWithoutSessionKillsTheTimerAndLeavesTheDocument)
{
    CTestZeitgeber zeitgeber;
    TheDienste().Set<IDbZeitgeber>(&zeitgeber);
    CHDoc doc;
    doc.SetModifiedFlag(true);
    zeitgeber.m_Id = CDbSitzung::kTimerId;
    m_Sitzung.m_TimerId = CDbSitzung::kTimerId;
    EXPECT_EQ(m_Sitzung.Logout(), 0);
    EXPECT_EQ(m_Sitzung.m_TimerId, 0U);
    EXPECT_EQ(zeitgeber.m_Id, 0U);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DbSitzungTest, TheNewSchoolsSessionTakesTheLoginOver)
{
    CTestLogin login;
    m_Sitzung.m_State = CDbSitzung::kAnmelden;
    login.Run(m_Sitzung, 1);
    CSchule neueSchule;
    CSchulAuswahl auswahl(neueSchule);
    CDbSitzung& neu = TheDbSitzung();
    neu.LoginUebernehmen(m_Sitzung);
    EXPECT_EQ(neu.GetDbName(), "DB~4711~2006~3");
    EXPECT_EQ(neu.m_SchoolYearId, 2006);
    EXPECT_EQ(neu.m_UserId, 1);
    EXPECT_EQ(neu.m_State, CDbSitzung::kAnmelden);
    EXPECT_TRUE(neu.m_DbMode);
    EXPECT_EQ(GetUntDbDienst(), &neu);
    EXPECT_FALSE(m_Sitzung.m_DbMode);
    EXPECT_EQ(m_Sitzung.m_State, CDbSitzung::kKeineSitzung);
    neu.m_DbMode = false;
    SetUntDbDienst(nullptr);
}

TEST_F(DbSitzungTest, ConnectWithoutLoginDialogIsCancelled)
{
    m_Sitzung.SetVerbindung(TestVerbindung(DbMaschine::SQLite));
    EXPECT_EQ(m_Sitzung.Connect(), 0);
    EXPECT_EQ(m_Sitzung.m_State, CDbSitzung::kKeineSitzung);
    EXPECT_FALSE(IsUntDbModus());
}

class DbSitzungMaschine : public DbSitzungTest, public ::testing::WithParamInterface<DbMaschine> {
protected:
    void SetUp() override
    {
        m_Sitzung.SetVerbindung(TestVerbindung(GetParam()));
        // The new-document defaults of an empty version write the common
        // data: each test starts without those of the one before.
        m_Sitzung.Verbinden();
        m_Sitzung.m_Database.ExecuteSQL("DELETE FROM \"CommonData\"");
        TheDienste().Set<IDbZeitgeber>(&m_Zeitgeber);
        TheDienste().Set<IDbLoginDialog>(&m_Login);
    }
    void TearDown() override { m_Sitzung.Logout(); }

    CTestZeitgeber m_Zeitgeber;
    CTestLogin m_Login;
    CTestUmgebung m_Umgebung;
};

TEST_P(DbSitzungMaschine, LoginToAnEmptyVersionStartsANewSchoolAndLogoutEndsIt)
{
    Tab(6);
    CDbTab& mitOwner = Tab(155);
    mitOwner.m_bLoadedWithOwner = true;
    Tab(100);
    TheDaten().m_nDatenRevision = 2;
    TheDaten().m_nDatenRevisionGelesen = 2;
    TheDaten().m_bNeuesDokument = 0;

    ASSERT_EQ(m_Sitzung.Connect(), 1);
    EXPECT_EQ(m_Login.m_Modi, std::vector<int>{1});
    EXPECT_EQ(m_Protokoll, (std::vector<std::string>{"laden 6", "laden 100"}));
    EXPECT_EQ(m_Sitzung.m_State, CDbSitzung::kOffen);
    EXPECT_TRUE(m_Sitzung.m_Database.IsOpen());
    EXPECT_TRUE(IsUntDbModus());
    EXPECT_EQ(TheDaten().GetModusZeichen(), 'M');
    EXPECT_EQ(m_Sitzung.m_NewVersion, 1U);
    EXPECT_EQ(TheDaten().m_bNeuesDokument, 1);
    EXPECT_EQ(TheDaten().m_strSchulNummer, "4711");
    EXPECT_EQ(TheDaten().m_nDatenVersion, 2007);
    EXPECT_TRUE(m_Sitzung.m_CommonDataIds.empty());
    EXPECT_EQ(m_Zeitgeber.m_Id, CDbSitzung::kTimerId);
    EXPECT_EQ(m_Zeitgeber.m_Millisekunden, 1000);
    EXPECT_EQ(m_Sitzung.m_TimerId, CDbSitzung::kTimerId);
    m_Zeitgeber.m_Tick();

    EXPECT_EQ(m_Sitzung.Logout(), 1);
    EXPECT_EQ(m_Zeitgeber.m_Id, 0U);
    EXPECT_FALSE(m_Sitzung.m_DbMode);
    EXPECT_FALSE(m_Sitzung.m_Database.IsOpen());
    EXPECT_FALSE(IsUntDbModus());
    EXPECT_EQ(TheDaten().GetModusZeichen(), 'U');
    EXPECT_EQ(m_Sitzung.m_CommonDataIds, (std::vector<std::uint32_t>{140, 240}));
    EXPECT_EQ(m_Sitzung.Logout(), 0);
}

TEST_P(DbSitzungMaschine, ConvertedSettingsAreQueuedAfterTheLoad)
{
    TheDaten().m_nDatenRevision = 3;
    TheDaten().m_nDatenRevisionGelesen = 2;
    // NewDocDefaults of the empty version keeps the revision numbers.
    ASSERT_EQ(m_Sitzung.Connect(), 1);
    EXPECT_EQ(m_Sitzung.m_CommonDataIds, (std::vector<std::uint32_t>{50, 10}));
}

TEST_P(DbSitzungMaschine, AnAbortedLoadStopsAfterTheTableAndEndsTheSession)
{
    Tab(6);
    Tab(100);
    m_Umgebung.m_bAbbruch = true;
    m_Sitzung.InitSession();
    m_Login.Run(m_Sitzung, 1);
    TheDienste().Set<IDbSitzungUmgebung>(&m_Umgebung);
    EXPECT_EQ(m_Sitzung.LoginRead(), 0);
    // The load stops after its first table, the common data.
    EXPECT_TRUE(m_Protokoll.empty());
    EXPECT_EQ(m_Sitzung.m_TimerId, 0U);
    EXPECT_EQ(m_Sitzung.m_NewVersion, 0U);
}

TEST_P(DbSitzungMaschine, WholeModelWriteVisitsTheTablesInLoadOrder)
{
    CDbTab& sub = Tab(155);
    CDbTab& raum = Tab(102, {&sub});
    Tab(100);
    Tab(10).m_bNichtSchreiben = true;  // a table its accessor keeps out of the write
    // The version's row holds counter 7.
    m_Sitzung.Verbinden();
    m_Sitzung.m_Database.ExecuteSQL("DELETE FROM \"Version\"");
    m_Sitzung.m_Database.ExecuteSQL("DELETE FROM \"TableInfo\"");
    {
        CDbVersion version(kDbDsn, &m_Sitzung.m_Database);
        version.Open();
        version.AddNew();
        version.m_SCHOOL_ID = m_Sitzung.m_SchoolId;
        version.m_SCHOOLYEAR_ID = m_Sitzung.m_SchoolYearId;
        version.m_VERSION_ID = static_cast<std::uint8_t>(m_Sitzung.m_Version);
        version.m_CounterLast = 7;
        version.Update();
    }
    m_Sitzung.m_CounterLoaded = 7;
    m_Sitzung.m_NewVersion = 0;
    m_Sitzung.m_CurAktion = CDbAktion{223, 0, 0};
    EXPECT_EQ(m_Sitzung.WriteModel(1), 1);
    // The sub-table is written owner by owner, not as a whole table.
    EXPECT_EQ(m_Protokoll, (std::vector<std::string>{"schreiben 102", "schreiben 100"}));
    // The common data go only through their own write, which the whole-model
    // write runs first.
    {
        CDbCommonData allgemein(kDbDsn, &m_Sitzung.m_Database);
        allgemein.Open();
        EXPECT_FALSE(allgemein.IsEOF());
    }
    // The write takes the version's next counter, and every table knows it.
    EXPECT_EQ(m_Sitzung.m_CounterNew, 8);
    EXPECT_EQ(m_Sitzung.m_strCounterNew, "8");
    EXPECT_EQ(raum.m_CounterLast, 8);
    EXPECT_EQ(m_Sitzung.m_State, CDbSitzung::kModellSchreiben);
    EXPECT_TRUE(m_Sitzung.m_Database.IsOpen());

    // From the menu: the dialog first; its Cancel writes nothing.
    m_Protokoll.clear();
    m_Login.m_bOk = false;
    EXPECT_EQ(m_Sitzung.WriteModel(0), 0);
    EXPECT_EQ(m_Login.m_Modi, std::vector<int>{2});
    EXPECT_TRUE(m_Protokoll.empty());
}

// The classes of the table "Fixture", keyed by FIXTURE_ID.
class CFixtureKlassenTab final : public CDbTab {
public:
    explicit CFixtureKlassenTab(CDbSitzung& sitzung) : CDbTab(sitzung, 100) {}
    [[nodiscard]] std::string GetKeyColumn(int i) const override { return i == 1 ? "FIXTURE_ID" : std::string(); }
};

TEST_P(DbSitzungMaschine, AVersionWithRowsIsLoadedNotStartedAsNew)
{
    {
        CDatabase db;
        db.OpenEx(TestVerbindung(GetParam()));
        db.ExecuteSQL("DELETE FROM \"Fixture\"");
        CDbFixture satz(kDbDsn, &db);
        satz.m_Filter = {{"FIXTURE_ID", DbVergleich::Gleich, -1}};
        satz.Open(CRecordset::dynaset);
        satz.AddNew();
        satz.m_SCHOOL_ID = 4711;
        satz.m_SCHOOLYEAR_ID = 2006;
        satz.m_VERSION_ID = 3;
        satz.m_Id = 1;
        satz.m_Name = "1a";
        satz.m_Counter = 5;
        satz.m_USER_ID = 2;
        satz.Update();
    }
    CDbFixture satz(kDbDsn, &m_Sitzung.m_Database);
    m_Sitzung.TabHinzufuegen(std::make_unique<CFixtureKlassenTab>(m_Sitzung), &satz, TheDaten().GetListe('K'));
    TheDaten().m_bNeuesDokument = 0;

    ASSERT_EQ(m_Sitzung.Connect(), 1);
    EXPECT_EQ(m_Sitzung.m_NewVersion, 0U);
    EXPECT_EQ(TheDaten().m_bNeuesDokument, 0);
    ASSERT_NE(TheDaten().GetListe('K')->FindByName("1a", 0), nullptr);
    EXPECT_EQ(m_Sitzung.m_TimerId, CDbSitzung::kTimerId);
    m_Sitzung.Logout();
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbSitzungMaschine, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
