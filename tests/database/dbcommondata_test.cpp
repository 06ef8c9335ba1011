// The common data table on both engines: the demo school's settings
// written and read into an empty school, the merge of a block with the
// rows already stored, the per-user block and a row that cannot be stored.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/happ.h"
#include "base/wochentag.h"
#include "database/dbcommondata.h"
#include "database/dbsitzung.h"
#include "database/dbtabcommondata.h"
#include "database/detail/commondataaustausch.h"
#include "document/datendatei.h"
#include "document/hdoc.h"
#include "document/kopfsaetze.h"
#include "model/daten.h"
#include "model/kopfwerte.h"
#include "model/opteinstellungen.h"
#include "model/periodenverw.h"
#include "model/schule.h"
#include "model/untdatenbank.h"
#include "model/zeitraster.h"
#include "support/testenv.h"
#include "testdatenbank.h"

namespace {

// The header records the data file would hold for the current school.
std::vector<std::string> KopfSatzZeilen()
{
    CAsciZeilen zeilen;
    EXPECT_TRUE(WriteKopfSaetze(zeilen, TheKopfDokumentWerte()));
    return zeilen.Zeilen();
}

struct CBlockZeile {
    std::int32_t id;
    std::int32_t owner;
    std::int32_t nummer;
    std::int32_t nummer1;
    friend bool operator==(const CBlockZeile&, const CBlockZeile&) = default;
};

class DbCommonData : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        Anmelden(m_Sitzung, 1);
        m_Sitzung.m_Database.ExecuteSQL("DELETE FROM \"CommonData\"");
        testenv::Meldungen().Clear();
    }
    void TearDown() override { testenv::Meldungen().Clear(); }

    void Anmelden(CDbSitzung& sitzung, std::int32_t user)
    {
        TestAnmelden(sitzung, GetParam(), user);
        sitzung.SetCounterNew(5);
    }

    // The stored keys of a block, in key order.
    std::vector<CBlockZeile> Zeilen(std::int32_t block)
    {
        CDbCommonData satz(kDbDsn, &m_Sitzung.m_Database);
        satz.m_Filter = {{"ID", DbVergleich::Gleich, block}};
        satz.m_Sort = {"ID", "Owner", "Number", "Number1"};
        satz.Open();
        std::vector<CBlockZeile> zeilen;
        for (; !satz.IsEOF(); satz.MoveNext()) zeilen.push_back({satz.m_Id, satz.m_Owner, satz.m_Number, satz.m_Number1});
        return zeilen;
    }

    // Loads the table into the current school as the login does.
    void Laden(CDbSitzung& sitzung)
    {
        CDbTabCommonData& tab = sitzung.CommonDataTab();
        tab.ReadTable();
        tab.AfterRead();
    }

    CDbTabCommonData& Tab() { return m_Sitzung.CommonDataTab(); }

    CSchule m_Schule;
    CSchulAuswahl m_Auswahl{m_Schule};
    CDbSitzung& m_Sitzung = TheDbSitzung();
};

TEST_P(DbCommonData, DemoSchoolSettingsComeBackIntoAnEmptySchool)
{
    CHDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(testenv::DemoKopie()));
    const int tage = TheZeitraster().GetTage();
    const int perioden = TheZeitraster().m_nStundenProTag;
    const std::string gewichte = TheOptEinstellungen().m_strGewichte;
    // Values the demo school leaves at a default that a load would give too.
    TheKopfDokumentWerte().m_aAltKopf = {"Alte Kopfzeile 1", "Zweite"};
    TheKopfWerte().m_nDbZahl = 17;
    TheDaten().m_strKopfText = "Kopftext";
    ThePeriodenVerw().m_nAktivIndex = 0;
    const std::vector<std::string> vorher = KopfSatzZeilen();

    bool fehler = true;
    const int geschrieben = Tab().WriteCommonData(0, 0, fehler);
    EXPECT_FALSE(fehler);
    // Every block writes rows; the grid's rows only for its days, periods
    // and slots, block 150 for the two lines.
    EXPECT_EQ(static_cast<int>(Zeilen(20).size()), tage);
    EXPECT_EQ(static_cast<int>(Zeilen(30).size()), perioden);
    EXPECT_EQ(static_cast<int>(Zeilen(40).size()), TheZeitraster().GetStunden());
    EXPECT_EQ(Zeilen(150).size(), 2U);
    EXPECT_EQ(Zeilen(240), (std::vector<CBlockZeile>{{240, 1, 1, 1}}));
    EXPECT_GT(geschrieben, 50);
    // Written again unchanged: nothing.
    EXPECT_EQ(Tab().WriteCommonData(0, 0), 0);

    CSchule leer;
    CSchulAuswahl auswahl(leer);
    CDbSitzung& sitzung = TheDbSitzung();
    Anmelden(sitzung, 1);
    // The empty school's header differs before the load.
    EXPECT_NE(KopfSatzZeilen(), vorher);
    Laden(sitzung);
    EXPECT_TRUE(sitzung.CommonDataTab().m_bBenutzerZustandGelesen);
    EXPECT_EQ(TheZeitraster().GetTage(), tage);
    EXPECT_EQ(TheZeitraster().m_nStundenProTag, perioden);
    EXPECT_EQ(TheOptEinstellungen().m_strGewichte, gewichte);
    EXPECT_EQ(TheKopfWerte().m_strBuildDatum, CHApp::BuildDate());
    const std::vector<std::string> nachher = KopfSatzZeilen();
    ASSERT_EQ(nachher.size(), vorher.size());
    for (std::size_t i = 0; i < vorher.size(); ++i) EXPECT_EQ(nachher[i], vorher[i]) << "header record " << i;
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_P(DbCommonData, FewerPeriodsLeaveTheRowsBeyondAndReadingIgnoresThem)
{
    testenv::SetZeitraster(5, 10);
    TheZeitraster().m_aStundenDefs[9].m_aTexte[0] = "neunte";
    EXPECT_EQ(Tab().WriteCommonData(0, 30), 10);
    testenv::SetZeitraster(5, 8);
    TheZeitraster().m_aStundenDefs[3].m_aTexte[0] = "dritte";
    // Only row 3 changed; rows 9 and 10 stay.
    EXPECT_EQ(Tab().WriteCommonData(0, 30), 1);
    EXPECT_EQ(Zeilen(30).size(), 10U);

    CSchule leer;
    CSchulAuswahl auswahl(leer);
    CDbSitzung& sitzung = TheDbSitzung();
    Anmelden(sitzung, 1);
    testenv::SetZeitraster(5, 8);
    Laden(sitzung);
    const CZeitraster& raster = TheZeitraster();
    EXPECT_EQ(raster.m_nStundenProTag, 8);
    ASSERT_EQ(raster.m_aStundenDefs.size(), 10U);  // 0 .. 8 and one after the last
    EXPECT_EQ(raster.m_aStundenDefs[3].m_aTexte[0], "dritte");
    EXPECT_EQ(raster.m_aStundenDefs[9].m_aTexte[0], "");
}

TEST_P(DbCommonData, AMissingRowIsFilledByTheNextAndTheLastInserted)
{
    testenv::SetZeitraster(5, 3);
    ASSERT_EQ(Tab().WriteCommonData(0, 30), 3);
    m_Sitzung.m_Database.ExecuteSQL("DELETE FROM \"CommonData\" WHERE \"ID\" = 30 AND \"Number\" = 2");
    EXPECT_EQ(Tab().WriteCommonData(0, 30), 2);
    EXPECT_EQ(Zeilen(30), (std::vector<CBlockZeile>{{30, 0, 1, 1}, {30, 0, 2, 1}, {30, 0, 3, 1}}));
    EXPECT_EQ(Tab().WriteCommonData(0, 30), 0);
}

TEST_P(DbCommonData, RowsOfLaterBlocksStampedWithTheSameCounterStay)
{
    testenv::SetZeitraster(5, 3);
    ASSERT_GT(Tab().WriteCommonData(0, 0), 0);
    const std::size_t alle = Zeilen(160).size() + Zeilen(170).size();
    // The same counter again: every row is found, none inserted twice.
    EXPECT_EQ(Tab().WriteCommonData(0, 0), 0);
    EXPECT_EQ(Zeilen(160).size() + Zeilen(170).size(), alle);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_P(DbCommonData, EachUserWritesAndReadsOnlyTheOwnWorkingState)
{
    {
        CSchule andere;
        CSchulAuswahl auswahl(andere);
        CDbSitzung& zwei = TheDbSitzung();
        Anmelden(zwei, 2);
        ThePeriodenVerw().m_nAktivIndex = 3;
        EXPECT_EQ(zwei.CommonDataTab().WriteCommonData(0, 240), 1);
    }
    // The first user's row goes in before the row of the higher number.
    ThePeriodenVerw().m_nAktivIndex = 2;
    EXPECT_EQ(Tab().WriteCommonData(0, 240), 1);
    EXPECT_EQ(Zeilen(240), (std::vector<CBlockZeile>{{240, 1, 1, 1}, {240, 2, 1, 1}}));
    EXPECT_EQ(Tab().WriteCommonData(0, 240), 0);
    ThePeriodenVerw().m_nAktivIndex = 1;
    EXPECT_EQ(Tab().WriteCommonData(0, 240), 1);

    for (const std::int32_t user : {1, 2}) {
        SCOPED_TRACE(user);
        CSchule leer;
        CSchulAuswahl auswahl(leer);
        CDbSitzung& sitzung = TheDbSitzung();
        Anmelden(sitzung, user);
        Laden(sitzung);
        EXPECT_EQ(ThePeriodenVerw().m_nAktivIndex, user == 1 ? 1 : 3);
        EXPECT_TRUE(sitzung.CommonDataTab().m_bBenutzerZustandGelesen);
    }
    EXPECT_EQ(Zeilen(240).size(), 2U);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_P(DbCommonData, FirstWeekdayZeroIsStoredAsOne)
{
    SetWochentagOffset(0);
    EXPECT_EQ(Tab().WriteCommonData(0, 10), 3);
    CDbCommonData satz(kDbDsn, &m_Sitzung.m_Database);
    satz.m_Filter = {{"ID", DbVergleich::Gleich, 10}, {"Number", DbVergleich::Gleich, 1}};
    satz.Open();
    ASSERT_FALSE(satz.IsEOF());
    EXPECT_EQ(satz.m_aByte[0], 1);
}

TEST_P(DbCommonData, ExtraHeaderLinesWriteOneRowEach)
{
    EXPECT_EQ(Tab().WriteCommonData(0, 150), 0);
    EXPECT_TRUE(Zeilen(150).empty());
    TheKopfDokumentWerte().m_aAltKopf = {"eins", "zwei", "drei"};
    EXPECT_EQ(Tab().WriteCommonData(0, 150), 3);
    EXPECT_EQ(Zeilen(150).size(), 3U);
    // A block id outside the table writes nothing.
    EXPECT_EQ(Tab().WriteCommonData(0, 90), 0);
}

TEST_P(DbCommonData, SlotPairsTravelAsTextAndComeBack)
{
    testenv::SetZeitraster(5, 3);
    CZrStunde& stunde = *TheZeitraster().GetStunde(1);
    stunde.m_aPaar1 = {1, 3};
    stunde.m_aPaar2 = {2, 4};
    ASSERT_GT(Tab().WriteCommonData(0, 0), 0);
    CDbCommonData satz(kDbDsn, &m_Sitzung.m_Database);
    satz.m_Filter = {{"ID", DbVergleich::Gleich, 40}, {"Number", DbVergleich::Gleich, 1}, {"Number1", DbVergleich::Gleich, 1}};
    satz.Open();
    ASSERT_FALSE(satz.IsEOF());
    EXPECT_EQ(satz.m_aText[CDbCommonData::k100A], "1/2~3/4");

    CSchule leer;
    CSchulAuswahl auswahl(leer);
    CDbSitzung& sitzung = TheDbSitzung();
    Anmelden(sitzung, 1);
    Laden(sitzung);
    ASSERT_EQ(TheZeitraster().GetStunden(), 15);
    EXPECT_EQ(TheZeitraster().GetStunde(1)->m_aPaar1, (std::vector<std::uint8_t>{1, 3}));
    EXPECT_EQ(TheZeitraster().GetStunde(1)->m_aPaar2, (std::vector<std::uint8_t>{2, 4}));
    EXPECT_TRUE(TheZeitraster().GetStunde(2)->m_aPaar1.empty());
}

TEST_P(DbCommonData, ARowThatCannotBeStoredIsShownNotCountedAndStaysQueued)
{
    TheKopfDokumentWerte().m_aAltKopf = {"eins", "zwei"};
    m_Sitzung.m_CommonDataIds = {150, 10};
    {
        // No row of block 150 can be inserted.
        const CZeilenSperre sperre(m_Sitzung.m_Database, GetParam(), "sperre150", "INSERT", "CommonData",
                                   "NEW.\"ID\" = 150");
        EXPECT_EQ(m_Sitzung.WriteQueuedCommonData(), 3);
        EXPECT_EQ(m_Sitzung.m_CommonDataIds, std::vector<std::uint32_t>{150});
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 2U);
        EXPECT_NE(testenv::Meldungen().boxes[0].text.find("\n100 [CommonData]"), std::string::npos);
        EXPECT_TRUE(Zeilen(150).empty());
    }
    // The next cycle stores the block.
    EXPECT_EQ(m_Sitzung.WriteQueuedCommonData(), 2);
    EXPECT_TRUE(m_Sitzung.m_CommonDataIds.empty());
    EXPECT_EQ(Zeilen(150).size(), 2U);
}

TEST_P(DbCommonData, ANewSchoolInDatabaseModeWritesEveryBlock)
{
    m_Sitzung.m_DbMode = true;
    SetUntDbDienst(&m_Sitzung);
    TheDaten().NewDocDefaults();
    SetUntDbDienst(nullptr);
    m_Sitzung.m_DbMode = false;
    for (const auto& block : CDbTabCommonData::Bloecke()) {
        // Block 150 has no lines in a new school.
        if (block.id != 150) {
            EXPECT_FALSE(Zeilen(static_cast<std::int32_t>(block.id)).empty()) << block.id;
        }
    }
}

TEST(DbCommonDataSatz, RowsCompareEveryValueButTheCounterAndCopyWhole)
{
    CDbCommonData a;
    a.m_Id = 180;
    a.m_Number = 2;
    a.m_aInt[7] = 9;
    a.m_aText[CDbCommonData::k100D] = std::string(300, 'x');
    a.m_Counter = 4;
    CDbCommonData b(a);
    EXPECT_EQ(b.m_aText[CDbCommonData::k100D].size(), 300U);
    b.m_Counter = 5;
    EXPECT_TRUE(a.IsEqualRow(b));
    b.m_aText[CDbCommonData::k100D].back() = 'X';
    EXPECT_FALSE(a.IsEqualRow(b));
    b.CopyFrom(a);
    b.m_Owner = 1;
    EXPECT_FALSE(a.IsEqualRow(b));
    EXPECT_EQ(b.CountFields(), 53);
    EXPECT_EQ(b.m_Id, 0);
    EXPECT_TRUE(b.m_aText[CDbCommonData::k100D].empty());
}

TEST(DbCommonDataSatz, PairTextsCarryAtMost999Pairs)
{
    std::vector<std::uint8_t> erste;
    std::vector<std::uint8_t> zweite;
    commondata::PaareLesen("7/8~9", erste, zweite);
    EXPECT_EQ(erste, (std::vector<std::uint8_t>{7, 9}));
    EXPECT_EQ(zweite, (std::vector<std::uint8_t>{8, 0}));
    EXPECT_EQ(commondata::PaareText(erste, zweite), "7/8~9/0");
    EXPECT_EQ(commondata::PaareText({}, {}), "");

    for (const int paare : {999, 1000}) {
        std::string text = "1/1";
        for (int i = 1; i < paare; ++i) text += "~1/1";
        erste.clear();
        zweite.clear();
        commondata::PaareLesen(text, erste, zweite);
        EXPECT_EQ(erste.size(), 999U) << paare;
    }
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbCommonData, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
