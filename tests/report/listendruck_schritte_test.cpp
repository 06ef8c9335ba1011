#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/schrift.h"
#include "base/schriftschaetzkontext.h"
#include "base/seitenlayout.h"
#include "base/zeichenmittel.h"
#include "model/druckkopffuss.h"
#include "support/dateiwahl.h"
#include "report/druckbild.h"
#include "report/druckfortschritt.h"
#include "report/druckkopffussdruck.h"
#include "report/liste.h"
#include "report/listehtml.h"
#include "report/listendruck_schritte.h"
#include "report/listendruck_zeichnen.h"
#include "testflaeche.h"
#include "support/testenv.h"

namespace {

constexpr int kZeile = 30;      // line height of the 9-point font
constexpr int kKopfBlock = 70;  // 7/3 of it
constexpr int kFussRaum = 45;   // one and a half lines above the bottom
// A 10 x 10 inch sheet at 100 dots per inch: 1000 page units square.
constexpr CGeraetMasse kBlatt{254, 254, 1000, 1000, -1};

// A list of one body column, printed through the print steps on a
// recording painter with a page layout of its own.
class DruckSchritte : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Mittel.SetStiftBreiten(29);  // pen width 1
        m_Schrift.m_sFaceName = "Arial";
        m_Schrift.m_nGroesse = 90;
        m_Layout.SetRaender(1, 1, 1, 1);
        m_Liste.m_pSchrift = &m_Schrift;
        m_Liste.m_pLayout = &m_Layout;
    }

    void Fuellen(std::uint32_t listenFlags, int zeilen, std::uint32_t zeilenFlags = 0)
    {
        m_Liste.Beginn(listenFlags);
        m_nRumpf = m_Liste.Teil(0, 1);
        m_nZelle = m_Liste.NeueZelle(m_nRumpf);
        for (int i = 1; i <= zeilen; ++i) {
            m_Liste.SetText(m_nZelle, "Nr " + std::to_string(i));
            m_Liste.NeueZeile(m_nRumpf, zeilenFlags);
        }
    }

    // Prepares and begins; returns the job's page count.
    int Beginnen(const CGeraetMasse& masse = kBlatt)
    {
        const int seiten = PreparePrinting(m_Liste, m_Flaeche, masse);
        BeginPrinting(m_Liste, m_Flaeche);
        return seiten;
    }

    // The page of every line, in list order.
    std::vector<int> Seiten() const
    {
        std::vector<int> seiten;
        for (const auto& zeile : m_Liste.m_zeilen) seiten.push_back(zeile->nSeite);
        return seiten;
    }

    CZeichenMittel m_Mittel;
    CTestFlaeche m_Flaeche;
    CSchrift m_Schrift;
    CSeitenLayout m_Layout;
    CListe m_Liste;
    int m_nRumpf = 0;
    int m_nZelle = 0;
};

TEST(DruckKopfFussModell, NewHeaderHasTheListOptionsOnAndClampsTheVersion)
{
    CDruckKopfFuss kopf;
    EXPECT_EQ(kopf.GetOptionsText(), "DFPSUTW");  // K and s off
    kopf.SetNummer(12345);
    EXPECT_EQ(kopf.m_nNummer, 9999);
    kopf.SetNummer(-3);
    EXPECT_EQ(kopf.m_nNummer, 0);
    kopf.SetNummer(42);
    EXPECT_EQ(kopf.m_nNummer, 42);
}

TEST_F(DruckSchritte, HeaderNeverShowsAPageNumberTheCornerShowsTheFormattedOne)
{
    TheDruckKopfFussDruck().SetSeitenFormat("Seite %3d");
    for (const std::uint32_t flags : {0U, 1U}) {
        SCOPED_TRACE(flags);
        m_Flaeche.texte.clear();
        Fuellen(flags, 40);
        ASSERT_EQ(Beginnen(), 2);
        PrintPage(m_Liste, m_Flaeche, 2);
        const auto seitenTexte = m_Flaeche.Mit("Seite");
        if (flags == 0) {
            // Without the corner flag the page number is printed nowhere:
            // the header is given page 0 and never shows it.
            EXPECT_TRUE(seitenTexte.empty());
            continue;
        }
        ASSERT_EQ(seitenTexte.size(), 1u);
        EXPECT_EQ(seitenTexte[0].text, "Seite   2");
        // Right edge one character inside the printable rectangle, top
        // (list line + 2 heading lines) / 2 above its bottom.
        EXPECT_EQ(seitenTexte[0].clip.right, 1000 - 10);
        EXPECT_EQ(seitenTexte[0].clip.top, -1000 + (kZeile + 2 * kZeile) / 2);
        EndPrinting(m_Liste, &m_Flaeche);
    }
    TheDruckKopfFussDruck().ResetSeitenFormat();
}

TEST_F(DruckSchritte, PagesStartAtTheMarginsAndEndAboveTheBottomMargin)
{
    // Left and top margin 21 and 11 mm: 20 and 10 mm inside the 1 mm border;
    // bottom margin 11 mm, which the lines must leave free.
    m_Layout.SetRaender(21, 11, 1, 11);
    Fuellen(0, 60);
    ASSERT_GT(Beginnen(), 0);
    PrintPage(m_Liste, m_Flaeche, 1);
    EXPECT_EQ(m_Flaeche.GetUrsprung(), (CPoint{78, -39}));
    const int hoehe = m_Layout.GetSeitenHoehe();
    ASSERT_EQ(hoehe, -1000 + 39 + 39);
    // As many lines as fit between the header block and one and a half
    // lines above the bottom of the printable rectangle.
    const int proSeite = (-hoehe - kFussRaum - kKopfBlock) / kZeile;
    const std::vector<int> seiten = Seiten();
    EXPECT_EQ(std::count(seiten.begin(), seiten.end(), 1), proSeite);
    const auto texte = m_Flaeche.Mit("Nr ");
    ASSERT_EQ(static_cast<int>(texte.size()), proSeite);
    EXPECT_GE(texte.back().bezug.y, hoehe + kFussRaum);
}

TEST_F(DruckSchritte, StoredPageSizeOfAnEarlierPrintKeepsTheFooterRoom)
{
    Fuellen(0, 100);
    Beginnen();
    const std::vector<int> erste = Seiten();
    EndPrinting(m_Liste, &m_Flaeche);

    // The layout was computed for another device in between (a page
    // set-up, a preview): the next print on this sheet paginates the same.
    m_Layout.CalcPage({200, 200, 800, 800, -1});
    Fuellen(0, 100);
    Beginnen();
    EXPECT_EQ(Seiten(), erste);
    EXPECT_EQ(std::count(erste.begin(), erste.end(), 1), (1000 - kFussRaum - kKopfBlock) / kZeile);
}

TEST_F(DruckSchritte, RegionStoredByTheCallerReplacesTheLowerLimit)
{
    Fuellen(0, 30);
    m_Liste.m_masse.nSeitenBreite = 800;
    m_Liste.m_masse.nSeitenHoehe = -(kKopfBlock + 10 * kZeile);
    EXPECT_EQ(Beginnen(), 3);
    EndPrinting(m_Liste, &m_Flaeche);
    Fuellen(0, 30);
    EXPECT_EQ(Beginnen(), 3);  // the region stays on the list
}

// Records the progress display.
class CFortschritt : public IDruckFortschritt {
public:
    void Oeffnen(int bereich, std::string_view text) override
    {
        m_nBereich = bereich;
        m_strText = text;
    }
    void Setzen(int position) override { m_Positionen.push_back(position); }
    void Schliessen() override { ++m_nGeschlossen; }

    int m_nBereich = 0;
    std::string m_strText;
    std::vector<int> m_Positionen;
    int m_nGeschlossen = 0;
};

TEST_F(DruckSchritte, ProgressIsSteppedForEveryLine)
{
    Fuellen(0, 50);
    CFortschritt fortschritt;
    ASSERT_EQ(PreparePrinting(m_Liste, m_Flaeche, kBlatt, &fortschritt), 2);
    EXPECT_EQ(fortschritt.m_nBereich, 50);
    EXPECT_EQ(fortschritt.m_strText, "Seiten aufbauen - Druck vorbereiten");
    ASSERT_EQ(fortschritt.m_Positionen.size(), 50u);
    EXPECT_TRUE(std::is_sorted(fortschritt.m_Positionen.begin(), fortschritt.m_Positionen.end()));
    EXPECT_EQ(fortschritt.m_Positionen.back(), 50);
    EXPECT_EQ(fortschritt.m_nGeschlossen, 1);
}

TEST_F(DruckSchritte, WithoutADeviceTheListMeasuresOnAContextOfItsOwn)
{
    // Without a registered measuring context the estimating one stands in,
    // so the result must equal a preparation on that context.
    Fuellen(0, 200);
    const int ohneGeraet = PreparePrinting(m_Liste, kBlatt);
    const std::vector<int> seitenOhneGeraet = Seiten();
    EXPECT_GT(ohneGeraet, 1);

    m_Liste.Reset();
    Fuellen(0, 200);
    CSchaetzKontext schaetzer;
    CSchrift schrift = m_Schrift;
    schrift.Select(schaetzer, CSchrift::kSelectAnmelden);  // as the list's own context gets it
    EXPECT_EQ(PreparePrinting(m_Liste, schaetzer, kBlatt), ohneGeraet);
    EXPECT_EQ(Seiten(), seitenOhneGeraet);
}

// A picture that counts what the list asks of it.
class CTestBild : public IDruckBild {
public:
    void Vorbereiten() override { ++m_nVorbereitet; }
    void Zeichnen(CZeichenflaeche& flaeche) const override { flaeche.Fuellen({1, -1, 2, -2}, 0); }
    void Freigeben() override { ++m_nFreigegeben; }

    int m_nVorbereitet = 0;
    int m_nFreigegeben = 0;
};

TEST_F(DruckSchritte, PictureIsDrawnOnEveryPageUnlessTheOptionSaysNo)
{
    Fuellen(0, 50);
    CTestBild bild;
    PreparePrinting(m_Liste, m_Flaeche, kBlatt);
    BeginPrinting(m_Liste, m_Flaeche, &bild);
    EXPECT_EQ(bild.m_nVorbereitet, 1);
    PrintPage(m_Liste, m_Flaeche, 1);
    PrintPage(m_Liste, m_Flaeche, 2);
    EXPECT_EQ(m_Flaeche.fuellungen.size(), 2u);
    CListenZeichnen(m_Liste, m_Flaeche).DrawPage(1, CListenZeichnen::kOhneBild);
    EXPECT_EQ(m_Flaeche.fuellungen.size(), 2u);
    // Ending the print frees the prepared picture and forgets it.
    EndPrinting(m_Liste, &m_Flaeche);
    EXPECT_EQ(bild.m_nFreigegeben, 1);
    EXPECT_EQ(m_Liste.m_pBild, nullptr);
}

TEST_F(DruckSchritte, EndOfAnHtmlPrintReportsAPageThatCouldNotBeStored)
{
    const std::filesystem::path ordner = testenv::FreshDir("html_end");
    for (const bool schreibbar : {true, false}) {
        SCOPED_TRACE(schreibbar);
        const std::filesystem::path seite = schreibbar ? ordner / "liste.htm" : ordner / "fehlt" / "liste.htm";
        CDateiWahl wahl(seite.string());
        SetListeHtmlDienste(&wahl);
        testenv::Meldungen().Clear();
        Fuellen(0, 3);
        ASSERT_EQ(m_Liste.BeginHtml("Liste", &m_Schrift), 1);
        WriteListeHtml(m_Liste);
        m_Liste.m_bKeinDruck = true;
        EXPECT_EQ(EndPrinting(m_Liste, &m_Flaeche), schreibbar);
        SetListeHtmlDienste(nullptr);
        EXPECT_EQ(std::filesystem::exists(seite), schreibbar);
        EXPECT_EQ(testenv::Meldungen().boxes.size(), schreibbar ? 0u : 1u);
    }
    testenv::Meldungen().Clear();
}

// Lines with a rule below are drawn exactly as far apart as the pagination
// counted them, and an unframed part draws each such rule once.
TEST_F(DruckSchritte, DrawingMovesAsFarAsThePaginationCountedRules)
{
    struct Fall {
        std::uint32_t zeilenFlags;
        bool gerahmt;
        std::size_t linien;  // horizontal lines drawn for 6 lines
    };
    const Fall faelle[] = {
        {liste::kNzEinfachUnten, false, 6},  // its own rule under every line
        {liste::kNzDoppelUnten, false, 12},  // two lines under every line
        {liste::kNzEinfachUnten, true, 5},   // a rule across between lines
        {liste::kNzDoppelUnten, true, 10},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.zeilenFlags << (fall.gerahmt ? " framed" : " unframed"));
        m_Flaeche.texte.clear();
        m_Flaeche.linien.clear();
        Fuellen(0, 0);
        if (fall.gerahmt) m_Liste.TeilAt(0).nFlags |= liste::kTeilGerahmt;
        for (int i = 1; i <= 6; ++i) {
            m_Liste.SetText(m_nZelle, "Nr " + std::to_string(i));
            m_Liste.NeueZeile(m_nRumpf, fall.zeilenFlags);
        }
        ASSERT_EQ(Beginnen(), 1);
        CListenZeichnen(m_Liste, m_Flaeche).DrawPage(1, CListenZeichnen::kOhneKopf | CListenZeichnen::kOhneFuss);
        const auto texte = m_Flaeche.Mit("Nr ");
        ASSERT_EQ(texte.size(), 6u);
        for (std::size_t k = 0; k + 1 < texte.size(); ++k) {
            EXPECT_EQ(texte[k].bezug.y - texte[k + 1].bezug.y, m_Liste.m_zeilen[k]->nHoehe) << k;
        }
        const auto waagrecht = std::count_if(m_Flaeche.linien.begin(), m_Flaeche.linien.end(),
                                             [](const CTestFlaeche::Strich& s) { return s.von.y == s.bis.y; });
        EXPECT_EQ(static_cast<std::size_t>(waagrecht), fall.linien);
        EndPrinting(m_Liste, &m_Flaeche);
    }
}

TEST_F(DruckSchritte, UnframedRowGroupRuleIsPartOfTheHeadingHeight)
{
    m_Liste.Beginn(0);
    const int gruppe = m_Liste.Teil(0, liste::kTagFormat | 8);
    const int kopf = m_Liste.NeueZelle(gruppe);
    m_nRumpf = m_Liste.Teil(0, 1);
    m_nZelle = m_Liste.NeueZelle(m_nRumpf);
    m_Liste.SetText(kopf, "Gruppe");
    for (int i = 1; i <= 3; ++i) {
        m_Liste.SetText(m_nZelle, "Nr " + std::to_string(i));
        m_Liste.NeueZeile(m_nRumpf);
    }
    ASSERT_EQ(Beginnen(), 1);
    PrintPage(m_Liste, m_Flaeche, 1);
    const auto texte = m_Flaeche.Mit("Nr ");
    ASSERT_EQ(texte.size(), 3u);
    // The first line starts below the header block and the part's heading
    // height, which holds the row group's line and the rule under it.
    const CListeTeil& teil = m_Liste.TeilAt(0);
    EXPECT_EQ(teil.nKopfHoehe, kZeile + 2);
    EXPECT_EQ(texte[0].bezug.y, -kKopfBlock - teil.nKopfHoehe - kZeile);
}

}  // namespace
