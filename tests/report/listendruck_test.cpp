#include <gtest/gtest.h>

#include <string>

#include "base/schrift.h"
#include "support/schrift_testkontext.h"
#include "base/zeichenmittel.h"
#include "report/liste.h"
#include "report/listendruck.h"

namespace {

// Lines of one part in a page that holds exactly `proSeite` of them: the
// test context gives a 9-point font a line height of 30 and characters 10
// wide; the header block is 7/3 of the line height.
class ListenDruck : public ::testing::Test {
protected:
    static constexpr int kZeile = 30;
    static constexpr int kKopfBlock = 70;

    void SetUp() override
    {
        m_Mittel.SetStiftBreiten(29);  // pen width 1
        m_Schrift.m_sFaceName = "Arial";
        m_Schrift.m_nGroesse = 90;
        m_Liste.m_pSchrift = &m_Schrift;
        m_Liste.Beginn();
        m_nRumpf = m_Liste.Teil(0, 1);
    }

    void SeiteFuer(int zeilen) { m_Liste.m_masse.nSeitenHoehe = -(kKopfBlock + zeilen * kZeile); }

    void Zeilen(int anzahl, int zelle, std::uint32_t flags = 0)
    {
        for (int i = 0; i < anzahl; ++i) {
            m_Liste.SetText(zelle, "Zeile " + std::to_string(i + 1));
            m_Liste.NeueZeile(m_nRumpf, flags);
        }
    }

    std::vector<int> Seiten() const
    {
        std::vector<int> seiten;
        for (const auto& z : m_Liste.m_zeilen) seiten.push_back(z->nSeite);
        return seiten;
    }

    CZeichenMittel m_Mittel;
    CTestSchriftKontext m_Kontext;
    CSchrift m_Schrift;
    CListe m_Liste;
    int m_nRumpf = 0;
};

TEST_F(ListenDruck, VerticalPagesBreakExactlyAndMapToTheJob)
{
    Zeilen(100, m_Liste.NeueZelle(m_nRumpf));
    SeiteFuer(40);
    CListenDruck druck(m_Liste, m_Kontext);
    EXPECT_EQ(druck.Seitenumbruch(), 3);
    EXPECT_EQ(m_Liste.m_zeilen[39]->nSeite, 1);
    EXPECT_EQ(m_Liste.m_zeilen[40]->nSeite, 2);
    EXPECT_TRUE(m_Liste.m_zeilen[40]->nFlags & liste::kZeileSeitenAnfang);
    EXPECT_FALSE(m_Liste.m_zeilen[41]->nFlags & liste::kZeileSeitenAnfang);
    EXPECT_EQ(m_Liste.m_zeilen[99]->nSeite, 3);

    // Two horizontal pages: page 4 of 6 is vertical page 1 of horizontal page 2.
    EXPECT_EQ(CListenDruck::SeiteAufteilen(4, 3), std::make_pair(1, 2));
    EXPECT_EQ(CListenDruck::SeiteAufteilen(3, 3), std::make_pair(3, 1));
    EXPECT_EQ(CListenDruck::SeiteAufteilen(6, 3), std::make_pair(3, 2));
}

TEST_F(ListenDruck, KeptLinesMoveTogetherButStayOnAnEmptyPage)
{
    const int zelle = m_Liste.NeueZelle(m_nRumpf);
    Zeilen(36, zelle);
    m_Liste.SetText(zelle, "halten");
    m_Liste.NeueZeile(m_nRumpf, liste::kNzHalten, 5);
    Zeilen(5, zelle);
    SeiteFuer(40);
    CListenDruck druck(m_Liste, m_Kontext);
    EXPECT_EQ(druck.Seitenumbruch(), 2);
    EXPECT_EQ(m_Liste.m_zeilen[35]->nSeite, 1);
    EXPECT_EQ(m_Liste.m_zeilen[36]->nSeite, 2);  // 37 + 5 lines do not fit in 40

    // A block longer than a page stays at the top of a page, also at the
    // top of page 2, instead of moving on for ever.
    for (const int vorher : {0, 36}) {
        CListe kopf;
        kopf.m_pSchrift = &m_Schrift;
        kopf.Beginn();
        const int rumpf = kopf.Teil(0, 1);
        const int z = kopf.NeueZelle(rumpf);
        for (int i = 0; i < vorher; ++i) {
            kopf.SetText(z, "vorher");
            kopf.NeueZeile(rumpf);
        }
        kopf.SetText(z, "halten");
        kopf.NeueZeile(rumpf, liste::kNzHalten, 50);
        kopf.SetText(z, "danach");
        kopf.NeueZeile(rumpf);
        kopf.m_masse.nSeitenHoehe = -(kKopfBlock + 40 * kZeile);
        CListenDruck kopfDruck(kopf, m_Kontext);
        const int seite = vorher == 0 ? 1 : 2;
        EXPECT_EQ(kopfDruck.Seitenumbruch(), seite) << vorher;
        const auto& gehalten = *kopf.m_zeilen[static_cast<std::size_t>(vorher)];
        EXPECT_EQ(gehalten.nSeite, seite) << vorher;
        EXPECT_TRUE(gehalten.nFlags & liste::kZeileSeitenAnfang) << vorher;
        EXPECT_EQ(kopf.m_zeilen.back()->nSeite, seite) << vorher;
    }
}

TEST_F(ListenDruck, EntryLimitStartsANewPage)
{
    const int zelle = m_Liste.NeueZelle(m_nRumpf);
    m_Liste.SetTeilFormat(m_nRumpf, 2, 0, 0x040);
    for (int i = 0; i < 5; ++i) {
        m_Liste.SetText(zelle, "Eintrag");
        m_Liste.NeueZeile(m_nRumpf, liste::kNzTeilKopf);
    }
    SeiteFuer(40);
    CListenDruck druck(m_Liste, m_Kontext);
    EXPECT_EQ(druck.Seitenumbruch(), 3);
    EXPECT_EQ(Seiten(), (std::vector<int>{1, 1, 2, 2, 3}));
}

TEST_F(ListenDruck, RuleIntervalAddsTheSmallGap)
{
    const int zelle = m_Liste.NeueZelle(m_nRumpf);
    m_Liste.SetTeilFormat(m_nRumpf, 5, 0, 0x020);
    Zeilen(40, zelle);
    SeiteFuer(40);  // 40 lines fit, but not with the 7 gaps of 2 units
    CListenDruck druck(m_Liste, m_Kontext);
    EXPECT_EQ(druck.Seitenumbruch(), 2);
    EXPECT_EQ(m_Liste.m_zeilen[39]->nSeite, 2);
    EXPECT_EQ(m_Liste.m_zeilen[38]->nSeite, 1);
}

TEST_F(ListenDruck, NewspaperColumnsAreBalanced)
{
    const int zelle = m_Liste.NeueZelle(m_nRumpf);
    m_Liste.SetTeilFormat(m_nRumpf, 3, 0, 0x080);
    for (const int anzahl : {30, 31}) {
        m_Liste.m_zeilen.clear();
        m_Liste.m_pLetzteZeile = nullptr;  // it pointed into the lines cleared
        Zeilen(anzahl, zelle);
        SeiteFuer(40);
        CListenDruck druck(m_Liste, m_Kontext);
        EXPECT_EQ(druck.Seitenumbruch(), 1);
        std::vector<int> jeSpalte(3);
        for (const auto& z : m_Liste.m_zeilen) ++jeSpalte.at(static_cast<std::size_t>(z->nSpalte));
        EXPECT_EQ(jeSpalte, anzahl == 30 ? (std::vector<int>{9, 10, 11}) : (std::vector<int>{10, 11, 10}));
    }
}

TEST_F(ListenDruck, WideListSplitsAfterTheFixedColumns)
{
    const int a = m_Liste.NeueZelle(m_nRumpf);
    const int b = m_Liste.NeueZelle(m_nRumpf);
    const int c = m_Liste.NeueZelle(m_nRumpf);
    m_Liste.SetText(a, std::string(8, 'a'));
    m_Liste.SetText(b, std::string(30, 'b'));
    m_Liste.SetText(c, std::string(30, 'c'));
    m_Liste.NeueZeile(m_nRumpf);
    SeiteFuer(40);
    m_Liste.m_masse.nSeitenBreite = 600;
    CListenDruck druck(m_Liste, m_Kontext);
    druck.Seitenumbruch();
    EXPECT_EQ(druck.HorizontaleSeiten(), 2);
    const auto& zellen = m_Liste.TeilAt(0).pRumpf->zellen;
    // Widths: text + 1.5 % + 1, plus one character of spacing.
    EXPECT_EQ(zellen[0]->nBreite, 80 + 2 + 10);
    EXPECT_EQ(zellen[1]->nHSeite, 0);
    EXPECT_EQ(zellen[2]->nHSeite, 1);
    EXPECT_EQ(zellen[2]->nHSeiteX, zellen[1]->nX);  // right after the fixed column
    EXPECT_TRUE(zellen[1]->bLetzteAufHSeite);

    m_Liste.SetAufSeitenbreite(true);
    EXPECT_EQ(druck.HorizontaleSeiten(), 1);
}

TEST_F(ListenDruck, MaximumLengthCutsByCharacters)
{
    const int zelle = m_Liste.NeueZelle(m_nRumpf);
    m_Liste.SetText(zelle, "Grüße");
    m_Liste.NeueZeile(m_nRumpf);
    CListeZeile& zeile = *m_Liste.m_zeilen[0];
    m_Liste.TeilAt(0).pRumpf->zellen[0]->nMaxZeichen = 4;
    CListenDruck druck(m_Liste, m_Kontext);
    druck.ZeileMessen(zeile, *m_Liste.TeilAt(0).pRumpf);
    EXPECT_EQ(zeile.texte[0].strText, "Grü..");
}

}  // namespace
