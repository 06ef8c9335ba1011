// The TableInfo accessor on both engines: id blocks reserved by a verified
// UPDATE (also against a second user in between), the check of the rows
// against the loaded tables, the stamp of a table's change and the search
// for the tables other users changed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/periodenzahl.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/dbtableinfo.h"
#include "database/dbtabtableinfo.h"
#include "model/untdatenbank.h"
#include "support/testenv.h"
#include "testdatenbank.h"

namespace dbtableinfo_test {

constexpr std::int32_t kSchule = 1;
constexpr std::int32_t kJahr = 2026;
constexpr std::int32_t kVersion = 1;
constexpr std::uint8_t kUnt = 200;

struct CInfoZeile {
    std::int32_t type = 0;
    std::int32_t idMax = 0;
    std::int32_t sortIdMax = 0;
    std::int32_t counter = 0;
    std::int32_t user = 2;
    std::int32_t lessonNrMax = 0;
};

class DbTableInfo : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        SetPeriodenZahl(1);
        testenv::Meldungen().Clear();
        TestAnmelden(m_Sitzung, GetParam(), 1);
        m_Sitzung.m_Database.ExecuteSQL("DELETE FROM \"TableInfo\"");
    }

    void TearDown() override { testenv::Meldungen().Clear(); }

    // A registered accessor of the code.
    CDbTab& Tab(std::uint8_t code, bool sub = false)
    {
        m_Tabs.push_back(std::make_unique<CDbTab>(m_Sitzung, code));
        m_Tabs.back()->m_bIsSubTable = sub;
        m_Sitzung.m_Tabs.push_back(m_Tabs.back().get());
        return *m_Tabs.back();
    }

    void Zeile(const CInfoZeile& zeile)
    {
        CDbTableInfo satz(kDbDsn, &m_Sitzung.m_Database);
        satz.m_Filter = {{"Type", DbVergleich::Gleich, -1}};
        satz.Open();
        satz.AddNew();
        satz.m_SCHOOL_ID = kSchule;
        satz.m_SCHOOLYEAR_ID = kJahr;
        satz.m_VERSION_ID = kVersion;
        satz.m_Type = static_cast<std::uint8_t>(zeile.type);
        satz.m_IdMax = zeile.idMax;
        satz.m_SortIdMax = zeile.sortIdMax;
        satz.m_Counter = zeile.counter;
        satz.m_USER_ID = zeile.user;
        satz.m_LessonNrMax = zeile.lessonNrMax;
        satz.Update();
        satz.Close();
    }

    // Type, IdMax, SortIdMax, LessonNrMax, Counter of every row by Type.
    std::vector<std::tuple<int, int, int, int, int>> Zeilen()
    {
        CDbTableInfo satz(kDbDsn, &m_Sitzung.m_Database);
        satz.m_Sort = {"Type"};
        satz.Open(CRecordset::forwardOnly, CRecordset::readOnly);
        std::vector<std::tuple<int, int, int, int, int>> zeilen;
        for (; !satz.IsEOF(); satz.MoveNext()) {
            EXPECT_EQ(satz.m_Id, 0);
            zeilen.emplace_back(satz.m_Type, satz.m_IdMax, satz.m_SortIdMax, satz.m_LessonNrMax, satz.m_Counter);
        }
        return zeilen;
    }

    CDbSitzung m_Sitzung;
    std::vector<std::unique_ptr<CDbTab>> m_Tabs;
};

TEST_P(DbTableInfo, FirstReservationFollowsTheStoredMaxima)
{
    Zeile({kUnt, 40, 12});
    CDbTab& tab = Tab(kUnt);
    std::int32_t id = 0;
    std::int32_t sortId = 0;
    ASSERT_TRUE(m_Sitzung.TableInfoTab().ReserveIds(5, tab, id, sortId, 1));
    EXPECT_EQ(id, 41);
    EXPECT_EQ(sortId, 13);
    EXPECT_EQ(Zeilen(), (std::vector<std::tuple<int, int, int, int, int>>{{kUnt, 45, 17, 0, 0}}));
}

TEST_P(DbTableInfo, SixNewIdsTakeTwoBlocks)
{
    Zeile({kUnt, 40, 12});
    CDbTab& tab = Tab(kUnt);
    std::vector<std::int32_t> ids;
    std::int32_t id = 0;
    std::int32_t sortId = 0;
    std::string text;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(tab.GetNewId(id, text, sortId));
        ids.push_back(id);
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{41, 42, 43, 44, 45, 46}));
    EXPECT_EQ(text, "46");
    EXPECT_EQ(sortId, 18);
    EXPECT_EQ(std::get<1>(Zeilen().at(0)), 50);
}

TEST_P(DbTableInfo, NothingIsReservedWhileLoadingOrWithoutARow)
{
    CDbTab& tab = Tab(kUnt);
    std::int32_t id = -1;
    std::int32_t sortId = -1;
    // No row for the table yet.
    EXPECT_FALSE(m_Sitzung.TableInfoTab().ReserveIds(5, tab, id, sortId, 0));
    Zeile({kUnt, 40, 12});
    m_Sitzung.m_DbMode = true;
    m_Sitzung.m_State = CDbSitzung::kAnmelden;
    EXPECT_FALSE(m_Sitzung.TableInfoTab().ReserveIds(5, tab, id, sortId, 1));
    EXPECT_EQ(id, -1);
    EXPECT_EQ(sortId, -1);
    EXPECT_EQ(std::get<1>(Zeilen().at(0)), 40);
    m_Sitzung.m_DbMode = false;
}

TEST_P(DbTableInfo, TwoUsersReservingAtOnceEndWithDisjointBlocks)
{
    Zeile({kUnt, 40, 12});
    CDbTab& tab = Tab(kUnt);
    CDbSitzung andere;
    TestAnmelden(andere, GetParam(), 2);
    CDbTab andererTab(andere, kUnt);
    std::int32_t andereId = 0;
    std::int32_t andereSortId = 0;
    bool andererOk = false;
    // The other user raises the row between this user's UPDATE and its
    // read-back.
    auto& info = m_Sitzung.TableInfoTab();
    int aufrufe = 0;
    info.m_fnNachReservierung = [&] {
        if (++aufrufe > 1) return;
        andererOk = andere.TableInfoTab().ReserveIds(5, andererTab, andereId, andereSortId, 1);
    };
    std::int32_t id = 0;
    std::int32_t sortId = 0;
    ASSERT_TRUE(info.ReserveIds(5, tab, id, sortId, 1));
    ASSERT_TRUE(andererOk);
    EXPECT_EQ(andereId, 46);
    EXPECT_EQ(id, 51);
    EXPECT_EQ(sortId, 23);
    EXPECT_EQ(std::get<1>(Zeilen().at(0)), 55);
    EXPECT_EQ(aufrufe, 2);
    info.m_fnNachReservierung = nullptr;
}

TEST_P(DbTableInfo, LessonNumbersComeFromTheLessonTable)
{
    Zeile({kUnt, 40, 12});
    Tab(kUnt);
    std::vector<ReservierteUntNummer> nummern(5);
    ASSERT_TRUE(m_Sitzung.ReserviereNummern(nummern));
    EXPECT_EQ(nummern.front().nummer, 41);
    EXPECT_EQ(nummern.back().nummer, 45);
    EXPECT_EQ(nummern.back().zaehler, 17);
    m_Sitzung.m_Database.ExecuteSQL("DELETE FROM \"TableInfo\"");
    EXPECT_FALSE(m_Sitzung.ReserviereNummern(nummern));
}

TEST_P(DbTableInfo, CheckCreatesMissingRowsAndCorrectsTheMaxima)
{
    struct CFall {
        const char* was;
        CInfoZeile gespeichert;
        bool allein;
        std::tuple<int, int, int, int, int> danach;
        std::int32_t counterLast;
    };
    // The lesson table was loaded with ids up to 900, sort numbers up to
    // 1500 and lesson numbers up to 70.
    const CFall faelle[] = {
        {"sort maximum 3000 is taken back", {kUnt, 950, 3000, 9, 2, 80}, false, {kUnt, 950, 1500, 80, 9}, 9},
        {"sort maximum 2400 stays", {kUnt, 950, 2400, 9, 2, 80}, false, {kUnt, 950, 2400, 80, 9}, 9},
        {"id maximum below the loaded one", {kUnt, 800, 2400, 9, 2, 80}, false, {kUnt, 900, 1500, 80, 9}, 9},
        {"lesson maximum below the loaded one", {kUnt, 950, 2400, 9, 2, 60}, false, {kUnt, 950, 1500, 70, 9}, 9},
        {"alone: the loaded maxima", {kUnt, 950, 2400, 9, 2, 80}, true, {kUnt, 900, 1500, 70, 9}, 9},
        {"no row: created", {0, 0, 0, 0}, false, {kUnt, 900, 1500, 70, 4}, 4},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        m_Sitzung.m_Database.ExecuteSQL("DELETE FROM \"TableInfo\"");
        m_Sitzung.m_Tabs.clear();
        m_Tabs.clear();
        if (fall.gespeichert.type != 0) Zeile(fall.gespeichert);
        CDbTab& tab = Tab(kUnt);
        tab.m_MaxId = 900;
        tab.m_MaxSortId = 1500;
        tab.m_MaxLessonNr = 70;
        tab.m_CounterLast = 3;
        m_Sitzung.m_CounterLoaded = 4;
        m_Sitzung.m_AloneAtLogin = fall.allein;
        m_Sitzung.TableInfoTab().CheckTableInfo();
        EXPECT_EQ(Zeilen(), (std::vector<std::tuple<int, int, int, int, int>>{fall.danach}));
        EXPECT_EQ(tab.m_CounterLast, fall.counterLast);
    }
}

TEST_P(DbTableInfo, ACheckWhoseRowAnotherLoginChangedChecksAgainSilently)
{
    // Another user's login corrects the same row between this check's read
    // and its change.
    Zeile({kUnt, 800, 2400, 9, 2, 80});
    CDbTab& tab = Tab(kUnt);
    tab.m_MaxId = 900;
    tab.m_MaxSortId = 1500;
    tab.m_MaxLessonNr = 70;
    m_Sitzung.m_CounterLoaded = 4;
    int gelesen = 0;
    m_Sitzung.TableInfoTab().m_fnNachPruefLesen = [&] {
        if (gelesen++ == 0) {
            CDatabase andere;
            andere.OpenEx(TestVerbindung(GetParam()));
            andere.ExecuteSQL("UPDATE \"TableInfo\" SET \"IdMax\" = 850, \"USER_ID\" = 7");
        }
    };
    m_Sitzung.TableInfoTab().CheckTableInfo();
    m_Sitzung.TableInfoTab().m_fnNachPruefLesen = nullptr;
    EXPECT_TRUE(testenv::Meldungen().boxes.empty()) << testenv::Meldungen().boxes.front().text;
    EXPECT_EQ(gelesen, 2);
    EXPECT_EQ(Zeilen(), (std::vector<std::tuple<int, int, int, int, int>>{{kUnt, 900, 1500, 80, 9}}));
}

TEST_P(DbTableInfo, CheckMakesOneRowPerCodeAndPassesOverForeignRows)
{
    // A row of code 7 that no registered table has, between 5 and 155.
    Zeile({7, 1, 1, 30});
    Zeile({155, 10, 10, 6});
    for (std::uint8_t code : {155, 5, 155}) Tab(code);
    m_Sitzung.m_CounterLoaded = 4;
    m_Sitzung.TableInfoTab().CheckTableInfo();
    std::vector<int> typen;
    for (const auto& zeile : Zeilen()) typen.push_back(std::get<0>(zeile));
    EXPECT_EQ(typen, (std::vector<int>{5, 7, 155}));
    EXPECT_EQ(m_Tabs[1]->m_CounterLast, 4);
    EXPECT_EQ(m_Tabs[0]->m_CounterLast, 6);
}

TEST_P(DbTableInfo, StampRaisesTheCounterToTheNewOne)
{
    Zeile({kUnt, 40, 12, 5});
    CDbTab& tab = Tab(kUnt);
    m_Sitzung.m_CounterNew = 17;
    m_Sitzung.TableInfoTab().StampTable(tab);
    EXPECT_EQ(std::get<4>(Zeilen().at(0)), 17);
    // A counter already above the new one stays.
    m_Sitzung.m_CounterNew = 12;
    m_Sitzung.TableInfoTab().StampTable(tab);
    EXPECT_EQ(std::get<4>(Zeilen().at(0)), 17);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_P(DbTableInfo, ChangedTablesAreListedOwnersFirstThenSubTables)
{
    CDbTab& klassen = Tab(100);
    CDbTab& lehrer = Tab(101);
    CDbTab& zeitwunsch = Tab(155, true);
    CDbTab& tage = Tab(156, true);
    CDbTab& masken = Tab(11);
    masken.m_bNoReRead = true;
    Tab(102);
    for (const CInfoZeile& zeile : std::vector<CInfoZeile>{
             {156, 0, 0, 22}, {101, 0, 0, 21}, {155, 0, 0, 23}, {100, 0, 0, 24}, {11, 0, 0, 25}, {102, 0, 0, 9}, {250, 0, 0, 30}}) {
        Zeile(zeile);
    }
    for (CDbTab* tab : m_Sitzung.m_Tabs) tab->m_CounterLast = 10;
    m_Sitzung.m_CounterLoaded = 12;
    EXPECT_EQ(m_Sitzung.TableInfoTab().FindChangedTables(), 4);
    EXPECT_EQ(m_Sitzung.m_ReadTabs, (std::vector<CDbTab*>{&klassen, &lehrer, &zeitwunsch, &tage}));
    EXPECT_EQ(lehrer.m_CounterLastNae, 21);
    EXPECT_EQ(m_Sitzung.m_CounterLoaded, 21);
    // The table never re-read takes the loaded counter.
    EXPECT_EQ(masken.m_CounterLast, 12);
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbTableInfo, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace dbtableinfo_test
