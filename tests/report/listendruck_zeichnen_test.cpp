#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "base/utf8.h"
#include "base/zeichenmittel.h"
#include "report/bericht.h"
#include "report/berichtablauf.h"
#include "report/berichtgeraet.h"
#include "report/druckkopffussdruck.h"
#include "report/liste.h"
#include "report/listendruck_schritte.h"
#include "report/listendruck_zeichnen.h"
#include "testflaeche.h"
#include "report/zeichenflaeche.h"

namespace {

constexpr int kZeichnenZeile = 30;     // line height of the 9-point font
constexpr int kZeichnenKopfBlock = 70;  // 7/3 of it

// A list of one part on a page of the given width that holds exactly
// `proSeite` body lines below the header block.
class ListenZeichnen : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Mittel.SetStiftBreiten(29);  // pen width 1
        m_Schrift.m_sFaceName = "Arial";
        m_Schrift.m_nGroesse = 90;
        m_Liste.m_pSchrift = &m_Schrift;
        m_Liste.Beginn();
        m_nRumpf = m_Liste.Teil(0, 1);
        m_nZelle = m_Liste.NeueZelle(m_nRumpf);
    }

    void Seite(int proSeite, int breite = 800)
    {
        m_Liste.m_masse.nSeitenHoehe = -(kZeichnenKopfBlock + proSeite * kZeichnenZeile);
        m_Liste.m_masse.nSeitenBreite = breite;
    }

    void Zeilen(int anzahl, std::uint32_t flags = 0)
    {
        for (int i = 0; i < anzahl; ++i) {
            m_Liste.SetText(m_nZelle, "Zeile " + std::to_string(i + 1));
            m_Liste.NeueZeile(m_nRumpf, flags);
        }
    }

    // Prepares and begins a print; returns the job's page count.
    int Vorbereiten()
    {
        const int seiten = PreparePrinting(m_Liste, m_Flaeche, CGeraetMasse{});
        BeginPrinting(m_Liste, m_Flaeche);
        return seiten;
    }

    void Drucken(int seite)
    {
        m_Flaeche.seite = seite;
        PrintPage(m_Liste, m_Flaeche, seite);
    }

    CZeichenMittel m_Mittel;
    CTestFlaeche m_Flaeche;
    CSchrift m_Schrift;
    CListe m_Liste;
    int m_nRumpf = 0;
    int m_nZelle = 0;
};

TEST_F(ListenZeichnen, EachPageDrawsItsOwnLinesBelowTheHeaderBlock)
{
    Zeilen(100);
    Seite(40);
    EXPECT_EQ(Vorbereiten(), 3);
    Drucken(2);
    const auto texte = m_Flaeche.Mit("Zeile ");
    ASSERT_EQ(texte.size(), 40u);
    EXPECT_EQ(texte.front().text, "Zeile 41");
    EXPECT_EQ(texte.back().text, "Zeile 80");
    // Baselines at the bottom of each line, one line height apart.
    EXPECT_EQ(texte[0].bezug.y, -kZeichnenKopfBlock - kZeichnenZeile);
    EXPECT_EQ(texte[1].bezug.y, -kZeichnenKopfBlock - 2 * kZeichnenZeile);
    EXPECT_EQ(texte[0].bezug.x, 0);

}

TEST_F(ListenZeichnen, HeadingsStartEveryPageAndTheFooterFollowsTheLastLine)
{
    const int titel = m_Liste.NeueZelle(m_Liste.Teil(0, liste::kTagFormat | 2));
    m_Liste.SetText(titel, "Titel");
    Zeilen(50);
    Seite(40);
    TheDruckKopfFussDruck().SetFusszeile("Fuss");
    EXPECT_EQ(Vorbereiten(), 2);  // the heading takes one line of each page
    Drucken(1);
    Drucken(2);
    TheDruckKopfFussDruck().SetFusszeile("");

    const auto koepfe = m_Flaeche.Mit("Titel");
    ASSERT_EQ(koepfe.size(), 2u);
    EXPECT_EQ(koepfe[0].seite, 1);
    EXPECT_EQ(koepfe[1].seite, 2);
    EXPECT_EQ(koepfe[1].bezug.y, -kZeichnenKopfBlock - kZeichnenZeile);
    const auto zeilen = m_Flaeche.Mit("Zeile ");
    ASSERT_EQ(zeilen.size(), 50u);
    EXPECT_EQ(zeilen[39].text, "Zeile 40");
    EXPECT_EQ(zeilen[39].seite, 2);
    EXPECT_EQ(zeilen[39].bezug.y, -kZeichnenKopfBlock - 2 * kZeichnenZeile);
    // Half a line below the last line of each page.
    const auto fuss = m_Flaeche.Mit("Fuss");
    ASSERT_EQ(fuss.size(), 2u);
    EXPECT_EQ(fuss[0].bezug.y, zeilen[38].bezug.y - kZeichnenZeile / 2);
    EXPECT_EQ(fuss[1].bezug.y, zeilen[49].bezug.y - kZeichnenZeile / 2);
}

TEST_F(ListenZeichnen, TestListDrawsEveryBodyTextOnce)
{
    ASSERT_TRUE(m_Liste.TestListe(1001));
    m_Liste.m_pSchrift = &m_Schrift;
    Seite(40, 1500);
    std::vector<std::string> erwartet;
    for (const auto& zeile : m_Liste.m_zeilen) {
        for (const auto& text : zeile->texte) {
            if (!text.strText.empty() && text.strText != "~") erwartet.push_back(text.strText);
        }
    }
    const int seiten = Vorbereiten();
    ASSERT_GT(seiten, 0);
    for (int seite = 1; seite <= seiten; ++seite) Drucken(seite);
    for (const std::string& text : erwartet) {
        EXPECT_GE(std::count_if(m_Flaeche.texte.begin(), m_Flaeche.texte.end(),
                                [&](const CTestFlaeche::Schrieb& t) { return t.text == text; }),
                  1)
            << text;
    }
}

TEST_F(ListenZeichnen, PagesInAnyOrderShowTheHeadingsInForceOnThem)
{
    const int titel = m_Liste.NeueZelle(m_Liste.Teil(0, liste::kTagFormat | 2));
    m_Liste.SetText(titel, "Kopf A");
    Zeilen(60);
    m_Liste.SetText(titel, "Kopf B");
    Zeilen(60);
    Seite(40);
    EXPECT_EQ(Vorbereiten(), 4);
    for (int seite : {4, 1, 4}) Drucken(seite);
    const auto koepfe = m_Flaeche.Mit("Kopf");
    ASSERT_EQ(koepfe.size(), 3u);
    EXPECT_EQ(koepfe[0].text, "Kopf B");
    EXPECT_EQ(koepfe[1].text, "Kopf A");
    EXPECT_EQ(koepfe[2].text, "Kopf B");
}

TEST_F(ListenZeichnen, HeadingChangeOnTheNextPageLeavesThisPagesHeading)
{
    // A column heading over its own body; a second block of lines starts
    // on a new page under other headings.
    const int kopf = m_Liste.NeueZelle(m_Liste.Teil(1, 8));
    const int rumpf = m_Liste.Teil(1, 1);
    const int zelle = m_Liste.NeueZelle(rumpf);
    for (const char* titel : {"Kopf A", "Kopf B"}) {
        m_Liste.SetText(kopf, titel);
        for (int i = 0; i < 50; ++i) {
            m_Liste.SetText(zelle, "Zeile " + std::to_string(i + 1));
            m_Liste.NeueZeile(rumpf, i == 0 ? liste::kNzUmbruch : 0U);
        }
    }
    Seite(40);
    ASSERT_EQ(Vorbereiten(), 4);
    for (int seite : {1, 2, 3, 4}) Drucken(seite);
    std::vector<std::string> koepfe;
    for (const auto& text : m_Flaeche.Mit("Kopf")) koepfe.push_back(text.text);
    EXPECT_EQ(koepfe, (std::vector<std::string>{"Kopf A", "Kopf A", "Kopf B", "Kopf B"}));
}

TEST_F(ListenZeichnen, RuleIntervalDrawsSingleRulesAcrossButNotWhereAnEntryContinues)
{
    m_Liste.TeilAt(0).pRumpf->nTrennIntervall = 5;
    Zeilen(12);
    Seite(40);
    Vorbereiten();
    Drucken(1);
    // After lines 5 and 10; never after the last line of the block.
    ASSERT_EQ(m_Flaeche.linien.size(), 2u);
    const auto texte = m_Flaeche.Mit("Zeile ");
    const int nachFuenf = texte[4].bezug.y - 4;  // 4 pen widths below the line
    EXPECT_EQ(m_Flaeche.linien[0].von.y, nachFuenf);
    EXPECT_EQ(m_Flaeche.linien[0].von.y, m_Flaeche.linien[0].bis.y);
    EXPECT_EQ(m_Flaeche.linien[0].von.x, 2);  // small gap
    // The line after the rule moved down by the small gap as well.
    EXPECT_EQ(texte[5].bezug.y, texte[4].bezug.y - kZeichnenZeile - 2);
}

TEST_F(ListenZeichnen, NewspaperColumnsStartFromTheSameTopSideBySide)
{
    m_Liste.TeilAt(0).nSpalten = 3;
    Zeilen(30);
    Seite(40, 900);
    EXPECT_EQ(Vorbereiten(), 1);
    Drucken(1);
    const auto texte = m_Flaeche.Mit("Zeile ");
    ASSERT_EQ(texte.size(), 30u);
    // Balanced to 9, 10 and 11 lines; column width (900 + 3 large gaps) / 3.
    const int breite = (900 + 12) / 3;
    EXPECT_EQ(texte[8].bezug.x, 0);
    EXPECT_EQ(texte[9].bezug.x, breite);
    EXPECT_EQ(texte[9].bezug.y, texte[0].bezug.y);
    EXPECT_EQ(texte[19].bezug.x, 2 * breite);
    EXPECT_EQ(texte[19].bezug.y, texte[0].bezug.y);
    EXPECT_EQ(texte[29].text, "Zeile 30");
}

TEST_F(ListenZeichnen, FixedColumnIsDrawnOnEveryHorizontalPage)
{
    const int b = m_Liste.NeueZelle(m_nRumpf);
    const int c = m_Liste.NeueZelle(m_nRumpf);
    m_Liste.SetText(m_nZelle, "fix");
    m_Liste.SetText(b, std::string(30, 'b'));
    m_Liste.SetText(c, std::string(30, 'c'));
    m_Liste.NeueZeile(m_nRumpf);
    Seite(40, 600);
    EXPECT_EQ(Vorbereiten(), 2);
    Drucken(1);
    Drucken(2);
    const auto fix = m_Flaeche.Mit("fix");
    ASSERT_EQ(fix.size(), 2u);
    EXPECT_EQ(fix[0].seite, 1);
    EXPECT_EQ(fix[1].seite, 2);
    const auto bs = m_Flaeche.Mit("bbb");
    const auto cs = m_Flaeche.Mit("ccc");
    ASSERT_EQ(bs.size(), 1u);
    ASSERT_EQ(cs.size(), 1u);
    EXPECT_EQ(bs[0].seite, 1);
    EXPECT_EQ(cs[0].seite, 2);
    EXPECT_EQ(cs[0].bezug.x, bs[0].bezug.x);  // right after the fixed column
}

TEST_F(ListenZeichnen, FramedPartDrawsDoubleFrameVerticalRulesAndOverflowOnTop)
{
    m_Liste.TeilAt(0).nFlags |= liste::kTeilGerahmt;
    const int b = m_Liste.NeueZelle(m_nRumpf);
    m_Liste.TeilAt(0).pRumpf->zellen[0]->nRegel |= liste::kRegelSenkrecht;
    for (int i = 0; i < 3; ++i) {
        m_Liste.SetText(m_nZelle, "a" + std::to_string(i));
        m_Liste.SetText(b, "b");
        m_Liste.NeueZeile(m_nRumpf);
    }
    m_Liste.m_zeilen[1]->texte[0].nFlags |= liste::kTextUeberlauf;
    Seite(40);
    Vorbereiten();
    Drucken(1);

    ASSERT_EQ(m_Flaeche.rechtecke.size(), 2u);
    const CRect aussen = m_Flaeche.rechtecke[0];
    const CRect innen = m_Flaeche.rechtecke[1];
    EXPECT_EQ(innen.left, aussen.left + 2);
    EXPECT_EQ(innen.top, aussen.top - 2);
    EXPECT_EQ(innen.bottom, aussen.bottom + 2);
    // One vertical rule after the first column, from the top to the frame.
    const auto senkrecht = std::count_if(m_Flaeche.linien.begin(), m_Flaeche.linien.end(),
                                         [](const CTestFlaeche::Strich& s) { return s.von.x == s.bis.x; });
    EXPECT_EQ(senkrecht, 1);
    // The overflowing text is drawn twice, the second time over a filled background.
    EXPECT_EQ(m_Flaeche.Mit("a1").size(), 2u);
    EXPECT_EQ(m_Flaeche.fuellungen.size(), 1u);
    EXPECT_EQ(m_Flaeche.Mit("a0").size(), 1u);
}

TEST_F(ListenZeichnen, TildeIsABlankAndBoxCellsDrawInsteadOfText)
{
    m_Liste.SetText(m_nZelle, "~");
    m_Liste.NeueZeile(m_nRumpf);
    CListeZelle& zelle = *m_Liste.TeilAt(0).pRumpf->zellen[0];
    Seite(40);
    Vorbereiten();
    Drucken(1);
    EXPECT_TRUE(m_Flaeche.Mit("~").empty());
    EXPECT_EQ(std::count_if(m_Flaeche.texte.begin(), m_Flaeche.texte.end(),
                            [](const CTestFlaeche::Schrieb& t) { return t.text == " "; }),
              1);

    // The same cell as a box of 3 columns by 2 rows.
    m_Flaeche.texte.clear();
    zelle.nFormat |= liste::kFormatRahmen;
    zelle.nX2 = 3;
    zelle.nY2 = 2;
    CListenZeichnen(m_Liste, m_Flaeche).DrawPage(1, CListenZeichnen::kOhneKopf | CListenZeichnen::kOhneFuss);
    EXPECT_TRUE(m_Flaeche.texte.empty());
    ASSERT_EQ(m_Flaeche.rechtecke.size(), 1u);
    const CRect box = m_Flaeche.rechtecke[0];
    EXPECT_EQ(box.right - box.left, 30);
    EXPECT_EQ(box.top - box.bottom, 2 * kZeichnenZeile);
}

TEST_F(ListenZeichnen, EndPrintingEmptiesTheListAndTheHeaderState)
{
    Zeilen(3);
    Seite(40);
    Vorbereiten();
    EXPECT_TRUE(m_Liste.m_nStatus & liste::kListeDruckLaeuft);
    EXPECT_EQ(TheDruckKopfFussDruck().m_bDruckAktiv, 1);
    EndPrinting(m_Liste, &m_Flaeche);
    EXPECT_TRUE(m_Liste.m_zeilen.empty());
    EXPECT_TRUE(m_Liste.m_teile.empty());
    EXPECT_FALSE(m_Liste.m_nStatus & liste::kListeDruckLaeuft);
    EXPECT_EQ(TheDruckKopfFussDruck().m_bDruckAktiv, 0);
}

TEST_F(ListenZeichnen, RowGroupOverflowSpansBodyColumnsUpToTheFirstRule)
{
    const int gruppe = m_Liste.Teil(0, liste::kTagFormat | 8);
    const int g0 = m_Liste.NeueZelle(gruppe);
    m_Liste.NeueZelle(gruppe);
    m_Liste.NeueZelle(gruppe);
    m_Liste.NeueZelle(m_nRumpf);
    m_Liste.NeueZelle(m_nRumpf);
    m_Liste.SetText(g0, "Gruppe mit langem Text", 0x001);  // may overflow
    Zeilen(3);
    CListeTeil& teil = m_Liste.TeilAt(0);
    ASSERT_EQ(teil.zeilenGruppen.size(), 1u);
    CListeGruppe& band = *teil.zeilenGruppen[0];
    ASSERT_NE(band.pZeile, nullptr);
    band.zellen[1]->nRegel |= liste::kRegelSenkrecht;
    for (auto& zeile : m_Liste.m_zeilen) {
        for (int i = 1; i < 3; ++i) {
            CListeZellText text;
            text.strText = "x";
            text.nZelle = static_cast<std::int16_t>(i);
            zeile->texte.push_back(text);
        }
    }
    Seite(40);
    Vorbereiten();
    Drucken(1);
    const auto texte = m_Flaeche.Mit("Gruppe");
    ASSERT_EQ(texte.size(), 1u);
    const auto& rumpf = teil.pRumpf->zellen;
    // Columns 0 and 1; the row group's rule after column 1 ends the span.
    EXPECT_EQ(texte[0].clip.right, rumpf[0]->nX + rumpf[0]->nBreite + rumpf[1]->nBreite);
}

TEST(ListenDruckSchraeg, SlantedGeometryFromCharacterWidthAndLineHeight)
{
    CListeTeil teil(0);
    teil.nFlags = liste::kTeilSchraeg;
    teil.nSchraegBreiteZeichen = 2;
    teil.nSchraegHoeheZeichen = 2;
    SchraegGeometrie(teil, 10, 30);
    EXPECT_EQ(teil.nSchraegBreite, 20);
    EXPECT_EQ(teil.nSchraegHoehe, 20);
    EXPECT_EQ(teil.nSchraegWinkel, 450);
    EXPECT_EQ(teil.nSchraegZellHoehe, 57);  // 40 / sin 45 = 56.6
    EXPECT_EQ(teil.nSchraegOffset, 25);     // cos 45 * 35 = 24.7

    teil.nSchraegBreiteZeichen = 0;
    SchraegGeometrie(teil, 10, 30);
    EXPECT_EQ(teil.nSchraegWinkel, 900);
    EXPECT_EQ(teil.nSchraegOffset, 0);
    EXPECT_EQ(teil.nSchraegZellHoehe, 40);
}

TEST(ListenDruckAusrichtung, OnlyADifferentOrientationIsSet)
{
    CSeitenLayout hoch;
    CSeitenLayout quer;
    quer.SetOrientierung(CSeitenLayout::kQuerformat);
    EXPECT_EQ(SetOrientation(hoch, CSeitenLayout::kHochformat), std::nullopt);
    EXPECT_EQ(SetOrientation(hoch, CSeitenLayout::kQuerformat), 1);
    EXPECT_EQ(SetOrientation(quer, CSeitenLayout::kHochformat), 2);
    EXPECT_EQ(SetOrientation(quer, CSeitenLayout::kQuerformat), std::nullopt);
}

// A report of numbered lines.
class CZahlenBericht : public CBericht {
public:
    explicit CZahlenBericht(int zeilen, const CSchrift& schrift) : CBericht(nullptr, &schrift), m_nZeilen(zeilen)
    {
        Layout().SetRaender(1, 1, 1, 1);
    }
    void Aufbauen() override
    {
        Beginn();
        m_nRumpf = Teil(0, 1);
        m_nZelle = NeueZelle(m_nRumpf);
    }
    void Abschliessen() override
    {
        for (int i = 1; i <= m_nZeilen; ++i) {
            SetText(m_nZelle, "Nr " + std::to_string(i));
            NeueZeile(m_nRumpf);
        }
    }

private:
    int m_nZeilen = 0;
    int m_nRumpf = 0;
    int m_nZelle = 0;
};

TEST(BerichtGeraet, EveryRunBuildsPaginatesAndDrawsTheSamePages)
{
    CZeichenMittel mittel;
    mittel.SetStiftBreiten(29);
    CSchrift schrift;
    schrift.m_sFaceName = "Arial";
    schrift.m_nGroesse = 90;
    CTestFlaeche flaeche;
    // A 10 x 10 inch sheet at 100 dots per inch: 1000 page units square.
    const CGeraetMasse masse{254, 254, 1000, 1000, -1};
    CBerichtGeraet geraet(flaeche, masse);
    std::vector<int> neueSeiten;
    geraet.SetNeueSeite([&](int seite) {
        neueSeiten.push_back(seite);
        flaeche.seite = seite;
    });
    CBerichtAblauf ablauf;
    ablauf.SetBericht(std::make_unique<CZahlenBericht>(60, schrift));

    for (int lauf = 0; lauf < 2; ++lauf) {
        flaeche.texte.clear();
        neueSeiten.clear();
        flaeche.seite = 1;
        EXPECT_TRUE(ablauf.Ausfuehren(geraet, true));
        const int seiten = geraet.SeitenZahl(*ablauf.GetBericht());
        // 29 lines fit between the header block and 1.5 lines above the bottom.
        EXPECT_EQ(seiten, 3) << "run " << lauf;
        EXPECT_EQ(neueSeiten, (std::vector<int>{2, 3}));
        const auto texte = flaeche.Mit("Nr ");
        ASSERT_EQ(texte.size(), 60u);
        EXPECT_EQ(texte[28].seite, 1);
        EXPECT_EQ(texte[29].seite, 2);
        EXPECT_EQ(texte[29].text, "Nr 30");
        EXPECT_EQ(texte.back().seite, 3);
        // The end of the print emptied the list.
        EXPECT_TRUE(ablauf.GetBericht()->m_zeilen.empty());
    }
}

}  // namespace

namespace {

TEST_F(ListenZeichnen, StaffingPlanStartsEachRepetitionOnANewPage)
{
    ASSERT_TRUE(m_Liste.TestListe(1002));
    m_Liste.m_pSchrift = &m_Schrift;
    Seite(60, 1500);
    const int seiten = Vorbereiten();
    for (int seite = 1; seite <= seiten; ++seite) Drucken(seite);
    std::vector<int> seitenMitAnfang;
    for (const auto& text : m_Flaeche.texte)
        if (text.text == "Anzahl") seitenMitAnfang.push_back(text.seite);
    ASSERT_EQ(seitenMitAnfang.size(), 10U);
    for (std::size_t i = 1; i < seitenMitAnfang.size(); ++i)
        EXPECT_GT(seitenMitAnfang[i], seitenMitAnfang[i - 1]) << i;
    EXPECT_FALSE(m_Flaeche.Mit("** Z_UEB 3-1 **").empty());
}

}  // namespace
