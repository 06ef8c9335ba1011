// CDbElement0::DeleteSatz on both engines: removed while the user works
// alone, else marked deleted and stamped; a row marked already stays as it
// is, and the recordset moves on when asked.

#include <gtest/gtest.h>

#include <string>

#include "database/datenbank.h"
#include "database/dbsitzung.h"
#include "fixturesatz.h"
#include "testdatenbank.h"

namespace {

class DbDeleteSatz : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        m_Db.OpenEx(TestVerbindung(GetParam()));
        m_Db.ExecuteSQL("DELETE FROM \"Fixture\"");
        for (std::int32_t id : {1, 2}) {
            m_Db.ExecuteSQL("INSERT INTO \"Fixture\" (\"SCHOOL_ID\", \"FIXTURE_ID\", \"Counter\", \"USER_ID\", \"Deleted\") "
                            "VALUES (1, ?, 4, 2, ?)",
                            std::vector<CDbWert>{id, id == 2 ? 1 : 0});
        }
        auto& sitzung = TheDbSitzung();
        sitzung.m_CounterNew = 17;
        sitzung.m_UserId = 9;
    }

    void Oeffnen(CDbFixture& satz)
    {
        satz.m_Sort = {"FIXTURE_ID"};
        satz.Open();
    }

    CDatabase m_Db;
};

struct CDeleteFall {
    const char* was;
    bool allein;
    std::int32_t zeile;  // 1 not marked, 2 marked deleted already
    int flags;
    bool gibtEsNoch;
    std::int32_t counter;
    std::int32_t user;
    bool amEnde;
};

TEST_P(DbDeleteSatz, RemovesMarksOrLeavesTheRow)
{
    const CDeleteFall faelle[] = {
        {"alone: removed", true, 1, 0, false, 0, 0, false},
        {"alone: a marked row is removed too", true, 2, CDbElement0::kDeleteWeiter, false, 0, 0, true},
        {"shared: marked, not stamped", false, 1, 0, true, 4, 2, false},
        {"shared: marked and stamped, moves on", false, 1, CDbElement0::kDeleteStempeln | CDbElement0::kDeleteWeiter,
         true, 17, 9, false},
        {"shared: a marked row stays as it is", false, 2, CDbElement0::kDeleteStempeln, true, 4, 2, false},
        {"shared: a marked row, moves on past the end", false, 2,
         CDbElement0::kDeleteStempeln | CDbElement0::kDeleteWeiter, true, 4, 2, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        SetUp();
        TheDbSitzung().m_Alone = fall.allein;
        CDbFixture satz(kDbDsn, &m_Db);
        Oeffnen(satz);
        if (fall.zeile == 2) satz.MoveNext();
        EXPECT_EQ(satz.DeleteSatz(fall.flags), fall.amEnde);
        if ((fall.flags & CDbElement0::kDeleteWeiter) != 0 && !fall.amEnde) {
            EXPECT_EQ(satz.m_Id, 2);
        }

        CDbFixture gelesen(kDbDsn, &m_Db);
        gelesen.m_Filter = {{"FIXTURE_ID", DbVergleich::Gleich, fall.zeile}};
        gelesen.Open();
        ASSERT_EQ(!gelesen.IsEOF(), fall.gibtEsNoch);
        if (!fall.gibtEsNoch) continue;
        EXPECT_TRUE(gelesen.m_Deleted);
        EXPECT_EQ(gelesen.m_Counter, fall.counter);
        EXPECT_EQ(gelesen.m_USER_ID, fall.user);
    }
}

INSTANTIATE_TEST_SUITE_P(BeideMaschinen, DbDeleteSatz, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
