#include <gtest/gtest.h>

#include <string>

#include "grid/gridkern.h"
#include "input/umatrix.h"
#include "input/umatrixindexliste.h"
#include "model/umatrixoptionen.h"
#include "support/fixture.h"
#include "support/koppschule.h"

namespace {

class UMatrixVergleichTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        TheUMatrix().Reset();
    }
    void TearDown() override
    {
        TheUMatrix().Reset();
        SchulTest::TearDown();
    }
    static CUMatrix& M() { return TheUMatrix(); }
};

TEST(UMatrixZelleText, CellTravelsWholeAndBrokenTextsLeaveItEmpty)
{
    CUMatrixZelle zelle;
    zelle.m_nStunden = 35;
    zelle.m_nWert = -120000;
    zelle.m_nTextAnz = 2;
    zelle.m_nTeile = 3;
    zelle.m_ElTexte = {"Hu#go", ""};
    zelle.m_strText = "2/Hu#go\t-/A\\B\t1/";
    zelle.m_Unr = {4, 17};
    zelle.m_StdTexte = {"4 / 2.5", "17 / 1"};
    const std::string text = zelle.GetText();
    CUMatrixZelle zurueck;
    ASSERT_TRUE(zurueck.SetText(text));
    EXPECT_EQ(zurueck.GetText(), text);
    EXPECT_EQ(zurueck.m_ElTexte, zelle.m_ElTexte);
    EXPECT_EQ(zurueck.m_strText, zelle.m_strText);
    EXPECT_EQ(zurueck.m_Unr, zelle.m_Unr);
    EXPECT_EQ(zurueck.m_nWert, -120000);

    EXPECT_TRUE(zurueck.SetText(""));
    EXPECT_TRUE(zurueck.m_Unr.empty());
    const std::string kaputt[] = {
        text.substr(0, text.size() - 1),   // the last field without its "#"
        "10#0#1#1#5#a#",                   // five texts announced, one sent
        "10#0#1#1#1#a#t#2#4#5#1#x#",       // two numbers but one hours text
        "x#0#0#0#0##0#0#",                 // hours not a number
        "10#0#1#1#0##0#0#x#",              // a field left over
        "10#0#1#1#0##1#x#0#",              // lesson number no number
    };
    for (const std::string& t : kaputt) {
        ASSERT_TRUE(zurueck.SetText(text));
        EXPECT_FALSE(zurueck.SetText(t)) << t;
        EXPECT_TRUE(zurueck.m_Unr.empty()) << t;
        EXPECT_EQ(zurueck.m_nStunden, 0) << t;
    }
}

TEST_F(UMatrixVergleichTest, PartnerHeadersMergeByExactNameAndKind)
{
    M().Build(false);  // rows 1a, 1b, 2a
    const std::string partner = "3#1b#K#0#4#2b#K#1##1A#K#2#7#" "1#DE#F#0#2#";
    ASSERT_TRUE(M().MergeKoepfeText(partner));
    const CUMatrixKopfListe& zeilen = M().Koepfe(true);
    ASSERT_EQ(zeilen.size(), 5U);
    struct Erwartet {
        const char* name;
        int quelle;
        int index;
        int vglIndex;
    };
    const Erwartet erwartet[] = {
        {"1a", kUMatrixNurHier, 0, -1}, {"1b", kUMatrixBeide, 1, 0}, {"2a", kUMatrixNurHier, 2, -1},
        {"2b", kUMatrixNurPartner, 3, 1}, {"1A", kUMatrixNurPartner, 4, 2},  // case counts
    };
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        EXPECT_EQ(zeilen[i].m_strName, erwartet[i].name);
        EXPECT_EQ(zeilen[i].m_nQuelle, erwartet[i].quelle) << i;
        EXPECT_EQ(zeilen[i].m_nIndex, erwartet[i].index) << i;
        EXPECT_EQ(zeilen[i].m_nVglIndex, erwartet[i].vglIndex) << i;
    }
    EXPECT_EQ(M().GetKopfVglSumme(1, true), "4");
    EXPECT_EQ(M().m_nPrimaerAnzVgl, 5);
    EXPECT_EQ(M().GetKopfStatus(0, false), kUMatrixBeide);  // DE
    // The partner's cells find their place in the grown table.
    CUMatrixZelle zelle;
    zelle.m_Unr = {9};
    zelle.m_ElTexte = {"X"};
    zelle.m_StdTexte = {"9 / 1"};
    M().SetVglZelle(4, 0, zelle);
    EXPECT_EQ(M().GetZellUntAnzahl(4, 0, true), 1);
    EXPECT_EQ(M().GetZellUntAnzahl(4, 0, false), 0);
}

TEST_F(UMatrixVergleichTest, HeaderTextsThatDoNotHoldMergeNothing)
{
    M().Build(false);
    const std::string kaputt[] = {
        "2#1b#K#0##",                    // two entries announced, one sent
        "1#1b#K#3##0#",                  // index beyond the entries
        "1#1b#KK#0##0#",                 // no kind letter
        "1##K#0##0#",                    // no name
        "99999999#",                     // more lines than any school has
        "1#1b#K#-1##0#",                 // negative index
        "1#1b#K#0##0#x#",                // a field left over
        "1#1b#K#0##0",                   // the last field without its "#"
        "",
    };
    for (const std::string& text : kaputt) {
        EXPECT_FALSE(M().MergeKoepfeText(text)) << text;
        EXPECT_EQ(M().Koepfe(true).size(), 3U) << text;
    }
    // A name with "#" travels escaped, one with a backslash unchanged.
    CUMatrix& m = M();
    m.AddKopf(true, "7#b", 'K', 3);
    m.AddKopf(true, "8\\c", 'K', 4);
    const std::string text = m.GetKoepfeText();
    EXPECT_EQ(text.find("7#b"), std::string::npos);
    EXPECT_NE(text.find("#8\\c#K#4#"), std::string::npos);
    M().Reset();
    M().Build(false);
    ASSERT_TRUE(M().MergeKoepfeText(text));
    EXPECT_GE(M().FindKopf("7#b", 'K', true), 0);
    EXPECT_GE(M().FindKopf("8\\c", 'K', true), 0);
}

TEST_F(UMatrixVergleichTest, PartnerTakesTheRequestersOptionsButKeepsItsOwnEntryChoice)
{
    CUMatrixOptionen& o = TheUMatrixOptionen();
    o.m_cZeilenArt = 'L';
    o.m_cSpaltenArt = 'K';
    o.m_cZellArt = 'F';
    o.m_nZeilenSumme = 2;
    o.m_nWoche = 40000;
    const std::string text = M().GetOptionenText();
    EXPECT_EQ(text, "L#K#F#2#0#0#0#0#0#0#0#0#40000#0#");
    M().Reset();
    o.m_bNeuerUnt = 1;
    ASSERT_TRUE(M().SetOptionenText(text));
    EXPECT_EQ(M().m_bPartner, 1);
    EXPECT_EQ(std::string({o.m_cZeilenArt, o.m_cSpaltenArt, o.m_cZellArt}), "LKF");
    EXPECT_EQ(o.m_nZeilenSumme, 2);
    EXPECT_EQ(o.m_nKopfSpalten, 2);
    EXPECT_EQ(o.m_bNeuerUnt, 1);
    EXPECT_TRUE(M().IsAufgebaut());
    EXPECT_EQ(M().GetKopfName(0, true), "Hugo");

    M().Reset();
    for (const char* falsch : {
             "K#K#L#0#0#0#0#0#0#0#0#0#0#0#",      // a kind twice
             "K#F#L#4#0#0#0#0#0#0#0#0#0#0#",      // no such sum mode
             "K#F#L#0#0#",                        // too few fields
             "K#F#L#1#1#0#0#0#0#0#0#0#45000#1",   // the last field without "#"
             "K#F#L#1#1#0#0#0#0#0#0#0#45000#",    // 13 fields
             "K#F#L#1#1#0#0#0#0#0#0#0#45000#1#0#",  // 15 fields
             "K#F#R#1#1#0#0#0#0#0#0#0#0#0#",      // no such kind
             "K#F#L#x#1#0#0#0#0#0#0#0#0#0#",      // no number
         }) {
        EXPECT_FALSE(M().SetOptionenText(falsch)) << falsch;
        EXPECT_EQ(M().m_bPartner, 0);
    }
}

TEST(UMatrixIndexListe, LinesWithoutDifferencesAreHiddenButNeverTheHeadingLine)
{
    CUMatrixIndexListe liste;
    liste.Fill(0, 5);
    EXPECT_EQ(liste.Remove(2), 4);
    EXPECT_EQ(liste.Remove(9), 4);  // not listed
    CGridKern grid;
    grid.SetRows(6);
    grid.SetCols(3);
    liste.Hide(grid, true);
    EXPECT_FALSE(grid.GetRowHidden(0));
    EXPECT_TRUE(grid.GetRowHidden(1));
    EXPECT_FALSE(grid.GetRowHidden(2));
    EXPECT_TRUE(grid.GetRowHidden(4));
    EXPECT_FALSE(grid.GetRowHidden(5));
    liste.Hide(grid, false);  // columns beyond the grid are passed over
    EXPECT_TRUE(grid.GetColHidden(1));
}

}  // namespace
