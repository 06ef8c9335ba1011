#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/werteinstellungen.h"
#include "deutschschule.h"
#include "interfaces/germany/dedudtransfer.h"
#include "interfaces/germany/imexdedud.h"
#include "interfaces/imexsatz.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/unt.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

bool TeilSchultageAn() { return (GetWertEinstellungen().m_nFlags2 & WertEinstellungen::kTeilSchultage) != 0; }

std::vector<std::string> ZeilenStdplan(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        const std::size_t ende = text.find("\r\n", anfang);
        zeilen.push_back(text.substr(anfang, ende - anfang));
        anfang = ende == std::string::npos ? text.size() : ende + 2;
    }
    return zeilen;
}

using StdplanTest = DeutschSchulTest;

TEST(StdplanKopplung, CodesRunThroughDigitsThenLettersWithAndWithoutPrefix)
{
    CImExDedUD datei(CImExBase::kExport, "x.txt", 1);
    std::vector<std::string> codes;
    for (int i = 0; i < 38; ++i) {
        datei.NextKopplungsKz();
        codes.push_back(datei.GetKopplungsKz());
    }
    EXPECT_EQ(codes[0], "a0");
    EXPECT_EQ(codes[9], "a9");
    EXPECT_EQ(codes[10], "aa");
    EXPECT_EQ(codes[35], "az");
    EXPECT_EQ(codes[36], "b0");
    EXPECT_EQ(codes[37], "b1");
    datei.SetKopplung(1, "X");
    datei.NextKopplungsKz();
    EXPECT_EQ(datei.GetKopplungsKz(), "Xa0");
}

TEST(StdplanWertSchalter, TheWorkerSwitchesTheSettingAndPutsBackWhatItFound)
{
    const WertEinstellungen vorher = GetWertEinstellungen();
    for (const bool an : {false, true}) {
        WertEinstellungen e = vorher;
        e.m_nFlags2 = an ? WertEinstellungen::kTeilSchultage : 0;
        SetWertEinstellungen(e);
        {
            CImExDedUD datei(CImExBase::kExport, "x.txt", 1);
            EXPECT_TRUE(TeilSchultageAn());
        }
        EXPECT_EQ(TeilSchultageAn(), an);
    }
    SetWertEinstellungen(vorher);
}

TEST(StdplanSchulart, VocationalSchoolTypesInAnyCase)
{
    for (const char* art : {"BS", "bs", "Bfs", "FS", "fak", "BFG"}) EXPECT_TRUE(CImExDedUD::IstBerufsschule(art)) << art;
    for (const char* art : {"", "GY", "BSX", "B"}) EXPECT_FALSE(CImExDedUD::IstBerufsschule(art)) << art;
}

// The files of the DedUD page and of the Atlantis statistics page, byte by
// byte: the column lists, the skipped lines, the codes and the counts.
TEST_F(StdplanTest, TheFixtureSchoolGivesTheGoldenFilesOfBothVariants)
{
    Unterrichte();
    const auto ordner = testenv::FreshDir("stdplan_golden");
    ASSERT_EQ(StdplanExport(ordner.string(), true, {}, false), 0);
    EXPECT_EQ(Lesen(ordner / "STDPLAN.TXT"), Golden("stdplan_dedud.txt"));
    ASSERT_EQ(StdplanExport(ordner.string(), true, {}, true), 0);
    EXPECT_EQ(Lesen(ordner / "STDPLAN.TXT"), Golden("stdplan_atlantis.txt"));
    EXPECT_FALSE(TeilSchultageAn());
}

TEST_F(StdplanTest, WithoutAutoCouplingTheCodeColumnStaysEmpty)
{
    Unterrichte();
    const auto ordner = testenv::FreshDir("stdplan_ohnekz");
    ASSERT_EQ(StdplanExport(ordner.string(), false, {}, false), 0);
    for (const std::string& zeile : ZeilenStdplan(Lesen(ordner / "STDPLAN.TXT"))) {
        EXPECT_EQ(zeile.find("\"a"), std::string::npos) << zeile;
    }
}

TEST_F(StdplanTest, AMissingFolderShowsTheFileErrorAndWritesNothing)
{
    Unterrichte();
    const auto ordner = testenv::FreshDir("stdplan_fehlt") / "nicht";
    EXPECT_EQ(StdplanExport(ordner.string(), true, {}, false), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_FALSE(std::filesystem::exists(ordner / "STDPLAN.TXT"));
}

// At a vocational school a lesson's placements are counted over the school
// year: periods that occur equally often share one line, ascending.
TEST_F(StdplanTest, AVocationalSchoolWritesOneLinePerDistinctBlockValue)
{
    // Four weeks; the Wednesdays of the last two are free.
    testenv::SetSchuljahr(20240902, 20240927, 0, {{20240918, 20240918}, {20240925, 20240925}});
    TheDaten().m_strSchulart = "bs";
    const fixture::Schule& s = m_Schule;
    CUnt& block = koppschule::NeuerUnt(7, {koppschule::Zeile{s.de, {s.k1a}, s.hugo}, koppschule::Zeile{s.ma, {s.k1a}, s.maier}}, 3);
    koppschule::Platziere(block, 0, 1);   // Monday 1
    koppschule::Platziere(block, 1, 7);   // Tuesday 1
    koppschule::Platziere(block, 2, 13);  // Wednesday 1
    koppschule::NeuerUnt(8, {koppschule::Zeile{s.sp, {s.k1a}, s.schmidt}}, 2);
    const auto ordner = testenv::FreshDir("stdplan_bs");
    ASSERT_EQ(StdplanExport(ordner.string(), true, {}, false), 0);
    const std::vector<std::string> zeilen = ZeilenStdplan(Lesen(ordner / "STDPLAN.TXT"));
    ASSERT_EQ(zeilen.size(), 5U);
    // Both coupling lines carry the codes of the same positions.
    EXPECT_EQ(zeilen[0], ",\"1a\",\"DE\",\"Hugo\",\"1\",\"a0\",,,\"5\",\"1234\",\"bs\",\"3.0000\",\"2\",\"22\"");
    EXPECT_EQ(zeilen[1], ",\"1a\",\"DE\",\"Hugo\",\"2\",\"a1\",,,\"5\",\"1234\",\"bs\",\"3.0000\",\"4\",\"22\"");
    EXPECT_EQ(zeilen[2], ",\"1a\",\"MA\",\"Maier\",\"1\",\"a0\",,,\"5\",\"1234\",\"bs\",\"3.0000\",\"2\",\"22\"");
    EXPECT_EQ(zeilen[3], ",\"1a\",\"MA\",\"Maier\",\"2\",\"a1\",,,\"5\",\"1234\",\"bs\",\"3.0000\",\"4\",\"22\"");
    // A lesson without placements: its weekly periods and "0".
    EXPECT_EQ(zeilen[4], ",\"1a\",\"SP\",\"Schmidt\",\"2\",,,,\"5\",\"1234\",\"bs\",\"2.0000\",\"0\",\"22\"");
}

}  // namespace
