// The connection's write batch on both engines: rows go in transactions of
// many rows, a row the database refuses is reported alone and costs none of
// the others, wherever it stands in its batch, and a read that fails inside
// the batch loses nothing written before it.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "database/datenbank.h"
#include "database/dbfehler.h"
#include "database/detail/odbcanweisung.h"
#include "fixturesatz.h"
#include "testdatenbank.h"

namespace {

class DbSchreibStapel : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        m_Db.OpenEx(TestVerbindung(GetParam()));
        m_Db.ExecuteSQL("DELETE FROM \"Fixture\"");
        m_Andere.OpenEx(TestVerbindung(GetParam()));
    }

    void Oeffnen(CDbFixture& satz)
    {
        satz.m_Sort = {"FIXTURE_ID"};
        satz.Open();
    }

    static void Einfuegen(CDbFixture& satz, std::int32_t id, const std::string& name)
    {
        satz.AddNew();
        satz.m_SCHOOL_ID = 1;
        satz.m_Id = id;
        satz.m_Name = name;
        satz.Update();
    }

    // The rows as another connection sees them: id and name.
    std::vector<std::pair<std::int32_t, std::string>> Gesehen()
    {
        std::vector<std::pair<std::int32_t, std::string>> zeilen;
        for (const auto& zeile : AlleZeilen<CDbFixture>(m_Andere, {"FIXTURE_ID"}))
            zeilen.emplace_back(zeile->m_Id, zeile->m_Name);
        return zeilen;
    }

    CDatabase m_Db;
    CDatabase m_Andere;
};

TEST_P(DbSchreibStapel, ARefusedRowIsReportedAloneWhereverItStandsInItsBatch)
{
    enum class Grund { Ausloeser, DoppelterSchluessel };
    struct Fall {
        Grund grund;
        std::int32_t id;  // of eight rows in batches of three
    };
    for (const Fall& fall : {Fall{Grund::Ausloeser, 1}, Fall{Grund::DoppelterSchluessel, 3},
                             Fall{Grund::Ausloeser, 5}, Fall{Grund::DoppelterSchluessel, 8}}) {
        SCOPED_TRACE("row " + std::to_string(fall.id));
        m_Db.ExecuteSQL("DELETE FROM \"Fixture\"");
        CDbFixture satz(kDbDsn, &m_Db);
        Oeffnen(satz);
        if (fall.grund == Grund::DoppelterSchluessel) Einfuegen(satz, fall.id, "alt");
        CZeilenSperre sperre(m_Db, GetParam(), "stapel_sperre", "INSERT", "Fixture",
                             fall.grund == Grund::Ausloeser ? "NEW.\"FIXTURE_ID\" = " + std::to_string(fall.id)
                                                            : "NEW.\"FIXTURE_ID\" = -1");
        m_Db.StapelBeginnen(3);
        std::set<std::int32_t> abgelehnt;
        for (std::int32_t id = 1; id <= 8; ++id) {
            try {
                Einfuegen(satz, id, "neu " + std::to_string(id));
            } catch (const CDbFehler& fehler) {
                EXPECT_FALSE(fehler.IstKeineZeile()) << fehler.what();
                abgelehnt.insert(id);
            }
        }
        // Changes after the refused row go on in the same batch.
        satz.Requery();
        satz.Edit();
        satz.m_Name = "geaendert";
        satz.Update();
        m_Db.StapelBeenden();
        EXPECT_FALSE(m_Db.ImStapel());

        EXPECT_EQ(abgelehnt, std::set<std::int32_t>{fall.id});
        std::vector<std::pair<std::int32_t, std::string>> erwartet;
        for (std::int32_t id = 1; id <= 8; ++id) {
            if (id != fall.id) erwartet.emplace_back(id, "neu " + std::to_string(id));
            else if (fall.grund == Grund::DoppelterSchluessel) erwartet.emplace_back(id, "alt");
        }
        erwartet.front().second = "geaendert";
        EXPECT_EQ(Gesehen(), erwartet);
    }
}

TEST_P(DbSchreibStapel, FullBatchesAreCommittedAndAKeyedChangeThatReachesNoRowStaysAnError)
{
    CDbFixture satz(kDbDsn, &m_Db);
    Oeffnen(satz);
    m_Db.StapelBeginnen(3);
    for (std::int32_t id = 1; id <= 4; ++id) Einfuegen(satz, id, std::to_string(id));
    // The first three are committed, the fourth waits for the batch's end.
    EXPECT_EQ(Gesehen().size(), 3u);

    satz.Requery();
    CDbFixture alt(kDbDsn, &m_Db);
    Oeffnen(alt);
    satz.Delete();
    alt.Edit();
    alt.m_Name = "zu spaet";
    EXPECT_THROW(alt.Update(), CDbFehler);
    Einfuegen(satz, 5, "5");
    m_Db.StapelBeenden();
    EXPECT_EQ(Gesehen(), (std::vector<std::pair<std::int32_t, std::string>>{{2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}}));
}

TEST_P(DbSchreibStapel, AReadThatFailsInsideTheBatchLosesNoRow)
{
    CDbFixture satz(kDbDsn, &m_Db);
    Oeffnen(satz);
    m_Db.StapelBeginnen(100);
    Einfuegen(satz, 1, "1");
    Einfuegen(satz, 2, "2");
    {
        COdbcAnweisung lesen(m_Db);
        EXPECT_THROW(lesen.Ausfuehren("SELECT * FROM \"Fehlt\"", {}), CDbFehler);
    }
    Einfuegen(satz, 3, "3");
    m_Db.StapelBeenden();
    EXPECT_EQ(Gesehen(), (std::vector<std::pair<std::int32_t, std::string>>{{1, "1"}, {2, "2"}, {3, "3"}}));
}

INSTANTIATE_TEST_SUITE_P(BeideMaschinen, DbSchreibStapel,
                         ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
