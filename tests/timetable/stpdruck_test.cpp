#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/seitenlayout.h"
#include "base/zeichenmittel.h"
#include "model/druckkopffuss.h"
#include "model/kla.h"
#include "model/minuteneinstellungen.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"
#include "report/druckkopffussdruck.h"
#include "report/liste.h"
#include "support/testflaeche.h"
#include "timetable/stp.h"
#include "timetable/stpdetails.h"
#include "timetable/stpdis.h"
#include "timetable/stpdruckwahl.h"
#include "timetable/stplayout.h"

namespace {

// A grid whose filled cells the test names; its legend writes a given
// number of lines naming the element, and every drawing of the grid is
// recorded with the painter's origin and the window shown.
class CRasterLayout : public CStpLayout {
public:
    struct Plan {
        std::string element;
        CPoint ursprung;
        int ersteSpalte = 0;
        int ersteZeile = 0;
        int spalten = 0;
        int zeilen = 0;
        int seite = 0;
        int vonTag = 0;
    };

    explicit CRasterLayout(CStp& stp) : CStpLayout(stp)
    {
        m_nKopfBreite = 50;
        m_nKopfHoehe = 30;
        m_nZellBreite = 100;
        m_nZellHoehe = 40;
    }

    void AlleBelegt()
    {
        for (int z = 1; z <= m_nZeilen; ++z) {
            for (int s = 1; s <= m_nSpalten; ++s) belegt.insert({z, s});
        }
    }

    bool ZelleHatInhalt(int zeile, int spalte) const override { return belegt.contains({zeile, spalte}); }

    void LegendenListeVorbereiten(CListe& liste) override
    {
        liste.Beginn();
        m_nRumpf = liste.Teil(0, 1);
        m_nZelle = liste.NeueZelle(m_nRumpf);
    }

    int LegendeInListe(CListe& liste) override
    {
        if (liste.AnzahlTeile() == 0) LegendenListeVorbereiten(liste);
        ListeAktuell().pListe = &liste;
        const std::string name = m_pElement != nullptr ? m_pElement->m_strName : "-";
        for (int i = 1; i <= legendenZeilen; ++i) {
            liste.SetText(m_nZelle, "Legende " + name + " " + std::to_string(i));
            liste.NeueZeile(m_nRumpf);
        }
        return legendenZeilen;
    }

    void Zeichnen(CZeichenflaeche& flaeche) const override
    {
        plaene.push_back({m_pElement != nullptr ? m_pElement->m_strName : "", flaeche.GetUrsprung(), m_nErsteSpalte,
                          m_nErsteZeile, m_nSpaltenProSeite, m_nZeilenProSeite, seite, m_nVonTag});
        CStpLayout::Zeichnen(flaeche);
    }

    std::set<std::pair<int, int>> belegt;
    int legendenZeilen = 0;
    int seite = 0;  // the sheet being printed
    mutable std::vector<Plan> plaene;

private:
    int m_nRumpf = 0;
    int m_nZelle = 0;
};

// A timetable format with 9-point fonts (line height 30, characters 10
// wide on the recording painter), a grid and a view over them, printed on
// an A4 page at 100 pixels per inch.
class StpDruck : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Mittel.SetStiftBreiten(29);  // pen width 1: the grid margin is 4
        for (CSchrift& schrift : m_Stp.m_aSchriften) {
            schrift.m_sFaceName = "Arial";
            schrift.m_nGroesse = 90;
        }
        TheDruckKopfFuss().SetFusszeile("Fusszeile");
        TheDruckKopfFussDruck().m_strProgrammTitel = "Horix";
    }

    CKla& Klasse(const std::string& name)
    {
        m_Klassen.push_back(std::make_unique<CKla>());
        m_Klassen.back()->m_strName = name;
        return *m_Klassen.back();
    }

    void Elemente(std::initializer_list<const char*> namen)
    {
        for (const char* name : namen) m_Dis.m_aDruckElemente.push_back(&Klasse(name));
        m_Layout.m_pElement = m_Dis.m_aDruckElemente.front();
    }

    void Raster(int spalten, int zeilen)
    {
        m_Layout.m_nSpalten = spalten;
        m_Layout.m_nZeilen = zeilen;
    }

    // Counts and prints every sheet; returns the sheet count.
    int Drucken()
    {
        const int seiten = m_Dis.BeginDruck(m_Flaeche, {210, 297, 827, 1169, 0});
        for (int s = 1; s <= seiten; ++s) {
            m_Flaeche.seite = s;
            m_Layout.seite = s;
            m_Dis.DruckSeite(m_Flaeche, s);
        }
        m_Dis.EndDruck();
        return seiten;
    }

    std::vector<CTestFlaeche::Schrieb> AufSeite(std::string_view anfang, int seite) const
    {
        std::vector<CTestFlaeche::Schrieb> texte = m_Flaeche.Mit(anfang);
        std::erase_if(texte, [seite](const CTestFlaeche::Schrieb& t) { return t.seite != seite; });
        return texte;
    }

    std::vector<CRasterLayout::Plan> PlaeneAuf(int seite) const
    {
        std::vector<CRasterLayout::Plan> plaene = m_Layout.plaene;
        std::erase_if(plaene, [seite](const CRasterLayout::Plan& p) { return p.seite != seite; });
        return plaene;
    }

    CZeichenMittel m_Mittel;
    CStp m_Stp;
    CRasterLayout m_Layout{m_Stp};
    CStpDis m_Dis{m_Stp, m_Layout};
    CTestFlaeche m_Flaeche;
    std::vector<std::unique_ptr<CKla>> m_Klassen;
};

// ---- The sheet walk --------------------------------------------------------

struct SeitenFall {
    const char* name;
    int spalten, zeilen, proSpalten, proZeilen;
    bool leereWeg;
    std::set<int> belegteZeilen;  // rows filled in column 1 (empty: every cell)
    int frage;
    int antwort;
    int ersteSpalte, ersteZeile, spaltenProSeite, zeilenProSeite;
};

TEST_F(StpDruck, SheetWalkCutsBandsAndSkipsEmptyRows)
{
    const SeitenFall faelle[] = {
        // Rows 3 and 4 are empty: the second band counts rows 5 and 6 and
        // prints 3 to 6; rows 7 and 8 make no sheet.
        {"empty rows inside a band", 1, 8, 1, 2, true, {1, 2, 5, 6}, 2, 2, 1, 3, 1, 4},
        {"empty rows counted", 1, 8, 1, 2, true, {1, 2, 5, 6}, 999, 2, 1, 1, 1, 2},
        {"without skipping", 1, 8, 1, 2, false, {1, 2, 5, 6}, 999, 4, 1, 1, 1, 2},
        // The last column band narrows to the one remaining column.
        {"last column band", 5, 2, 2, 2, true, {}, 3, 3, 5, 1, 1, 2},
        // Columns 3 and 4 hold nothing: their band is no sheet.
        {"empty column band", 4, 3, 2, 3, true, {1, 2, 3}, 999, 1, 1, 1, 2, 3},
        {"at most 999 sheets", 1, 1200, 1, 1, false, {}, 999, 999, 1, 999, 1, 1},
    };
    m_Stp.m_nFormat = 20;
    m_Layout.m_nFlags = CStpLayout::kDrucken;
    for (const SeitenFall& f : faelle) {
        SCOPED_TRACE(f.name);
        Raster(f.spalten, f.zeilen);
        m_Stp.SetFlag(CStp::kLeereZeilenWeg, f.leereWeg);
        m_Layout.belegt.clear();
        if (f.belegteZeilen.empty()) m_Layout.AlleBelegt();
        for (int z : f.belegteZeilen) m_Layout.belegt.insert({z, 1});
        m_Layout.m_nSpaltenProSeite = f.proSpalten;
        m_Layout.m_nZeilenProSeite = f.proZeilen;
        EXPECT_EQ(m_Layout.FindSeite(f.frage), f.antwort);
        EXPECT_EQ(m_Layout.m_nErsteSpalte, f.ersteSpalte);
        EXPECT_EQ(m_Layout.m_nErsteZeile, f.ersteZeile);
        EXPECT_EQ(m_Layout.m_nSpaltenProSeite, f.spaltenProSeite);
        EXPECT_EQ(m_Layout.m_nZeilenProSeite, f.zeilenProSeite);
    }
}

// ---- Overviews ---------------------------------------------------------------

TEST_F(StpDruck, OverviewPrintsItsGridSheetsThenAllLegendSheets)
{
    m_Stp.m_nFormat = 20;
    m_Stp.m_nSpaltenUebersicht = 3;   // 7 columns: bands of 3, 3 and 1
    m_Stp.SetFlag(CStp::kLegendenBlatt, true);
    Elemente({"1a"});
    Raster(7, 4);
    m_Layout.AlleBelegt();
    m_Layout.legendenZeilen = 60;     // two legend pages

    ASSERT_EQ(Drucken(), 5);
    ASSERT_EQ(m_Layout.plaene.size(), 3U);
    const int spalten[] = {1, 4, 7};
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        const auto plan = PlaeneAuf(s);
        ASSERT_EQ(plan.size(), 1U);
        EXPECT_EQ(plan[0].ersteSpalte, spalten[s - 1]);
        EXPECT_EQ(plan[0].spalten, s < 3 ? 3 : 1);
        EXPECT_EQ(plan[0].zeilen, 4);
        // Header above, footer below the grid, on every grid sheet.
        ASSERT_EQ(AufSeite("Horix", s).size(), 1U);
        const auto fuss = AufSeite("Fusszeile", s);
        ASSERT_EQ(fuss.size(), 1U);
        EXPECT_LT(fuss[0].bezug.y, 0);
    }
    EXPECT_TRUE(AufSeite("Legende", 3).empty());
    EXPECT_FALSE(AufSeite("Legende 1a 1", 4).empty());
    EXPECT_FALSE(AufSeite("Legende 1a 60", 5).empty());
    EXPECT_TRUE(AufSeite("Legende 1a 60", 4).empty());
}

TEST_F(StpDruck, ColumnsPerSheetAreLimitedToTheGrid)
{
    m_Stp.m_nFormat = 20;
    m_Stp.m_nSpaltenUebersicht = 50;
    Elemente({"1a"});
    Raster(7, 3);
    m_Layout.AlleBelegt();
    ASSERT_EQ(Drucken(), 1);
    ASSERT_EQ(m_Layout.plaene.size(), 1U);
    EXPECT_EQ(m_Layout.plaene[0].spalten, 7);
}

TEST_F(StpDruck, WeekOverviewPrintsEachElementsLegendSheetAfterItsGrid)
{
    m_Stp.m_nFormat = 11;
    m_Stp.SetFlag(CStp::kLegendenBlatt, true);
    Elemente({"1a", "2b"});
    Raster(5, 6);
    m_Layout.AlleBelegt();
    m_Layout.legendenZeilen = 2;

    m_Stp.m_aKopfFelder.push_back({"Stundenplan", 200, {0, 0}});
    m_Stp.m_aKopfFelder.push_back({"", 150, {300, 0}});  // the element's print name
    m_Klassen.front()->m_strLangname = "Klasse 1a";

    ASSERT_EQ(Drucken(), 4);
    ASSERT_EQ(PlaeneAuf(1).size(), 1U);
    EXPECT_EQ(PlaeneAuf(1)[0].element, "1a");
    // The heading field stands between the header and the grid.
    const auto feld = AufSeite("Stundenplan", 1);
    ASSERT_EQ(feld.size(), 1U);
    const int feldY = feld[0].ursprung.y + feld[0].bezug.y;
    EXPECT_GT(feldY - 60, PlaeneAuf(1)[0].ursprung.y);  // a 18-point line above the grid
    EXPECT_LT(feldY, AufSeite("Horix", 1)[0].ursprung.y - 60);  // below both header rows
    EXPECT_EQ(AufSeite("Klasse 1a", 1).size(), 1U);
    EXPECT_EQ(AufSeite("2b", 3).size(), 1U);
    EXPECT_FALSE(AufSeite("Legende 1a", 2).empty());
    EXPECT_TRUE(PlaeneAuf(2).empty());
    ASSERT_EQ(PlaeneAuf(3).size(), 1U);
    EXPECT_EQ(PlaeneAuf(3)[0].element, "2b");
    EXPECT_FALSE(AufSeite("Legende 2b", 4).empty());
    EXPECT_TRUE(AufSeite("Legende 1a", 4).empty());
}

TEST_F(StpDruck, TitleFieldsReplaceTheHeadingFields)
{
    m_Stp.m_nFormat = 11;
    Elemente({"1a"});
    Raster(5, 6);
    m_Layout.AlleBelegt();
    m_Stp.m_aKopfFelder.push_back({"Alt", 200, {0, 0}});
    auto fest = std::make_unique<CStpFeld>('x');
    fest->m_strText = "Stundenplan";
    fest->m_nBreite = 300;
    fest->m_nProzent = 200;
    m_Stp.m_aTitelFelder.push_back(std::move(fest));
    auto name = std::make_unique<CStpFeld>('t');
    name->m_nX = 300;
    name->m_nBreite = 400;
    name->m_nOptionen = CStpFeld::kLangname;
    m_Stp.m_aTitelFelder.push_back(std::move(name));
    m_Klassen.front()->m_strLangname = "Klasse 1a";

    ASSERT_GE(Drucken(), 1);
    EXPECT_EQ(AufSeite("Stundenplan", 1).size(), 1U);
    EXPECT_EQ(AufSeite("Klasse 1a", 1).size(), 1U);
    EXPECT_TRUE(AufSeite("Alt", 1).empty());
}

// ---- Single timetables --------------------------------------------------------

TEST_F(StpDruck, ListsOnSheetsOfTheirOwnAlternateWithThePlans)
{
    m_Stp.m_nFormat = 1;
    m_Stp.m_nLegendenLage = CStp::kLageEigeneSeite;
    m_Stp.m_nPlaeneProSeite = 4;  // not used: one plan per sheet
    m_Stp.m_nPlaeneNebeneinander = 2;
    m_Stp.m_nPlaeneUntereinander = 2;
    Elemente({"1a", "2b"});
    Raster(5, 6);
    m_Layout.legendenZeilen = 3;

    ASSERT_EQ(Drucken(), 4);
    const char* namen[] = {"1a", "1a", "2b", "2b"};
    for (int s = 1; s <= 4; ++s) {
        SCOPED_TRACE(s);
        const bool planSeite = s % 2 == 1;
        const auto plaene = PlaeneAuf(s);
        ASSERT_EQ(plaene.size(), planSeite ? 1U : 0U);
        if (planSeite) {
            EXPECT_EQ(plaene[0].element, namen[s - 1]);
        }
        EXPECT_EQ(AufSeite("Legende", s).size(), planSeite ? 0U : 3U);
        EXPECT_EQ(AufSeite(std::string("Legende ") + namen[s - 1], s).size(), planSeite ? 0U : 3U);
    }
}

// A single timetable smaller than its place on the sheet is drawn larger to
// fill it, leaving a third of the width to a legend beside it: the legend
// stands right of the grown grid, the footer below it.
TEST_F(StpDruck, ASingleTimetableGrowsToFillItsPlace)
{
    m_Stp.m_nFormat = 1;
    m_Stp.m_nLegendenLage = CStp::kLageRechts;
    m_Stp.m_nPlaeneProSeite = 1;
    m_Stp.m_nPlaeneNebeneinander = 1;
    m_Stp.m_nPlaeneUntereinander = 1;
    Elemente({"1a"});
    Raster(3, 4);  // 350 wide and 190 high at its own size
    m_Layout.legendenZeilen = 1;

    ASSERT_EQ(Drucken(), 1);
    const auto plaene = PlaeneAuf(1);
    ASSERT_EQ(plaene.size(), 1U);
    const int platz = m_Stp.m_SeitenLayout.GetSeitenBreite() - 2 * 4;  // the grid margin is 4
    const auto legende = AufSeite("Legende 1a", 1);
    ASSERT_EQ(legende.size(), 1U);
    const int rechts = legende[0].ursprung.x + legende[0].bezug.x - plaene[0].ursprung.x;
    EXPECT_GE(rechts, platz * 2 / 3) << "the grid kept its own size";
    EXPECT_LT(rechts, platz);
    // The grid grew as much down as across: 190 by the width's factor.
    const auto fuss = AufSeite("Fusszeile", 1);
    ASSERT_EQ(fuss.size(), 1U);
    const int faktor = (platz * 2 / 3) * 100 / 350;
    EXPECT_LE(fuss[0].ursprung.y + fuss[0].bezug.y - plaene[0].ursprung.y, -190 * faktor / 100);
}

// Two timetables printed with a format of six places a sheet (3 across, 2
// down) share the sheet side by side, each half of its width.
TEST_F(StpDruck, FewerTimetablesThanPlacesShareTheSheet)
{
    m_Stp.m_nFormat = 1;
    m_Stp.m_nPlaeneProSeite = 6;
    m_Stp.m_nPlaeneNebeneinander = 3;
    m_Stp.m_nPlaeneUntereinander = 2;
    Elemente({"1", "2"});
    Raster(2, 2);

    ASSERT_EQ(Drucken(), 1);
    const auto plaene = PlaeneAuf(1);
    ASSERT_EQ(plaene.size(), 2U);
    EXPECT_EQ(plaene[1].ursprung.y, plaene[0].ursprung.y);
    const int halbe = (m_Stp.m_SeitenLayout.GetSeitenBreite() - 4 * 10) / 2;  // the gap is four characters
    EXPECT_NEAR(plaene[1].ursprung.x - plaene[0].ursprung.x, halbe + 4 * 10, 2);
}

TEST_F(StpDruck, PlansFillTheSheetColumnByColumn)
{
    m_Stp.m_nFormat = 1;
    m_Stp.m_nPlaeneProSeite = 6;
    m_Stp.m_nPlaeneNebeneinander = 3;
    m_Stp.m_nPlaeneUntereinander = 2;
    Elemente({"1", "2", "3", "4", "5", "6", "7"});
    Raster(2, 2);

    ASSERT_EQ(Drucken(), 2);
    const auto plaene = PlaeneAuf(1);
    ASSERT_EQ(plaene.size(), 6U);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(plaene[static_cast<std::size_t>(i)].element, std::to_string(i + 1));
    // 1 and 2 one below the other in the first column, 3 at the top of the second.
    EXPECT_EQ(plaene[1].ursprung.x, plaene[0].ursprung.x);
    EXPECT_LT(plaene[1].ursprung.y, plaene[0].ursprung.y);
    EXPECT_GT(plaene[2].ursprung.x, plaene[0].ursprung.x);
    EXPECT_EQ(plaene[2].ursprung.y, plaene[0].ursprung.y);
    EXPECT_GT(plaene[4].ursprung.x, plaene[2].ursprung.x);
    ASSERT_EQ(PlaeneAuf(2).size(), 1U);
    EXPECT_EQ(PlaeneAuf(2)[0].element, "7");
    EXPECT_EQ(PlaeneAuf(2)[0].ursprung, plaene[0].ursprung);
    // Each plan ends with its footer.
    EXPECT_EQ(AufSeite("Fusszeile", 1).size(), 6U);
}

TEST_F(StpDruck, LegendNextToTheGridStandsWhereItsPositionSays)
{
    m_Stp.m_nFormat = 1;
    Raster(3, 4);
    m_Layout.legendenZeilen = 2;
    const auto absolut = [](const CTestFlaeche::Schrieb& t) {
        return CPoint{t.ursprung.x + t.bezug.x, t.ursprung.y + t.bezug.y};
    };
    for (const int lage : {CStp::kLageUnten, CStp::kLageRechts, CStp::kLageUntenRechts}) {
        SCOPED_TRACE(lage);
        m_Stp.m_nLegendenLage = static_cast<std::uint8_t>(lage);
        m_Flaeche.texte.clear();
        m_Layout.plaene.clear();
        m_Dis.m_aDruckElemente.clear();
        Elemente({"1a"});
        ASSERT_EQ(Drucken(), 1);
        ASSERT_EQ(m_Layout.plaene.size(), 1U);
        const CPoint raster = m_Layout.plaene[0].ursprung;  // the grid's top left corner
        const int rechts = raster.x + m_Layout.m_nBreite;
        const int unten = raster.y - m_Layout.m_nHoehe;
        const auto legende = m_Flaeche.Mit("Legende 1a 1");
        const auto fuss = m_Flaeche.Mit("Fusszeile");
        ASSERT_EQ(legende.size(), 1U);
        ASSERT_EQ(fuss.size(), 1U);
        const CPoint ort = absolut(legende[0]);
        if (lage == CStp::kLageRechts) {
            EXPECT_GE(ort.x, rechts);
            EXPECT_GT(ort.y, unten);
        } else {
            EXPECT_LT(ort.y, unten);
        }
        if (lage == CStp::kLageUntenRechts) {
            EXPECT_GE(ort.x, rechts);
        }
        if (lage == CStp::kLageUnten) {
            EXPECT_LT(ort.x, rechts);
        }
        // The footer stands below the grid and below the legend.
        const int fussY = absolut(fuss[0]).y;
        EXPECT_LT(fussY, unten);
        EXPECT_LT(fussY, ort.y);
    }
}

// Week mode: each element stands once per week of the range; a sheet holds
// plans of one element only.
TEST_F(StpDruck, WeekModePrintsTheWeeksOfOneElementPerSheet)
{
    TheZeitraster().m_nTage = 5;
    m_Stp.m_nFormat = 10;
    m_Stp.SetFlag(CStp::kWochenModus, true);
    m_Stp.m_nPlaeneProSeite = 2;
    m_Stp.m_nPlaeneUntereinander = 2;
    for (const char* name : {"1a", "2b"}) {
        CKla& kla = Klasse(name);
        m_Dis.m_aDruckElemente.insert(m_Dis.m_aDruckElemente.end(), 3, &kla);
    }
    m_Dis.m_nWochen = 3;
    m_Dis.m_nBereichVon = 1000;
    Raster(2, 2);

    ASSERT_EQ(Drucken(), 4);
    const struct {
        const char* element;
        std::vector<int> tage;
    } seiten[] = {{"1a", {1000, 1007}}, {"1a", {1014}}, {"2b", {1000, 1007}}, {"2b", {1014}}};
    for (int s = 1; s <= 4; ++s) {
        SCOPED_TRACE(s);
        const auto plaene = PlaeneAuf(s);
        ASSERT_EQ(plaene.size(), seiten[s - 1].tage.size());
        for (std::size_t i = 0; i < plaene.size(); ++i) {
            EXPECT_EQ(plaene[i].element, seiten[s - 1].element);
            EXPECT_EQ(plaene[i].vonTag, seiten[s - 1].tage[i]);
        }
    }
}

// In minute mode the overview sheets are cut by weekdays: five days of two
// grid lines each, two days to a sheet.
TEST_F(StpDruck, MinuteOverviewsPageByWeekdays)
{
    TheZeitraster().m_aTage.assign(6, CZrTagDef{});
    for (int tag = 1; tag <= 5; ++tag) TheZeitraster().m_aTage[static_cast<std::size_t>(tag)].m_nStunden = 2;
    TheMinutenEinstellungen().m_bMinutenModus = true;
    m_Stp.m_nErsterTag = 1;
    m_Stp.m_nLetzterTag = 5;
    m_Stp.m_nTageProSeite = 2;
    Elemente({"1a"});

    struct Fall {
        int format;
        bool zeilen;  // the days run down the rows
    };
    for (const Fall f : {Fall{30, true}, Fall{20, false}}) {
        SCOPED_TRACE(f.format);
        m_Stp.m_nFormat = f.format;
        m_Layout.plaene.clear();
        if (f.zeilen) Raster(3, 10);
        else Raster(10, 3);
        ASSERT_EQ(Drucken(), 3);
        ASSERT_EQ(m_Layout.plaene.size(), 3U);
        const int erste[] = {1, 5, 9};
        const int anzahl[] = {4, 4, 2};  // the last sheet shows one day
        for (std::size_t i = 0; i < 3; ++i) {
            const CRasterLayout::Plan& plan = m_Layout.plaene[i];
            EXPECT_EQ(f.zeilen ? plan.ersteZeile : plan.ersteSpalte, erste[i]);
            EXPECT_EQ(f.zeilen ? plan.zeilen : plan.spalten, anzahl[i]);
            EXPECT_EQ(f.zeilen ? plan.ersteSpalte : plan.ersteZeile, 1);
        }
    }
}

// ---- Settings from the print dialogs ---------------------------------------

// What the detail dialogs and the print choice write is what the pages read.
TEST_F(StpDruck, DetailSettingsReachThePrintedSheets)
{
    m_Stp.m_nFormat = 20;
    CUebersichtEingabe uebersicht;
    uebersicht.spalten = "3";
    uebersicht.zeilen = "4";
    uebersicht.legendenSpalten = "1";
    uebersicht.legende = true;
    UebersichtDetailsSpeichern(m_Stp, uebersicht, false, 5);
    Elemente({"1a"});
    Raster(7, 4);
    m_Layout.AlleBelegt();
    m_Layout.legendenZeilen = 60;
    EXPECT_EQ(Drucken(), 5);  // three column bands, two legend sheets

    m_Stp.m_nFormat = 1;
    m_Stp.m_nLegendenLage = CStp::kLageKeine;
    CDruckDetailsEingabe einzel;
    einzel.nebeneinander = "3";
    einzel.untereinander = "2";
    DruckDetailsSpeichern(m_Stp, einzel);
    Elemente({"2", "3", "4", "5", "6", "7"});
    EXPECT_EQ(Drucken(), 2);  // seven plans, six to a sheet
}

TEST_F(StpDruck, HtmlChoiceStopsSkippingEmptyRows)
{
    m_Stp.m_nFormat = 20;
    m_Stp.SetFlag(CStp::kLeereZeilenWeg, true);
    m_Stp.m_nZeilenUebersicht = 2;
    Elemente({"1a"});
    Raster(1, 8);
    for (const int z : {1, 2}) m_Layout.belegt.insert({z, 1});
    EXPECT_EQ(Drucken(), 1);  // rows 3 to 8 are empty
    StpDruckAuswahlUebernehmen(m_Stp, m_Layout, false, true);
    EXPECT_EQ(Drucken(), 4);
}

}  // namespace
