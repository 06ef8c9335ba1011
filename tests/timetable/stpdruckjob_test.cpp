// Print jobs of a timetable window without the window: the element choice
// (class groups, one page entry per week), the refusals, the sheets drawn
// through the report device, the layout given back afterwards, and the
// HTML pages written instead of a print.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "model/elementptrliste.h"
#include "model/kla.h"
#include "model/daten.h"
#include "model/minuteneinstellungen.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "report/bericht.h"
#include "report/berichtablauf.h"
#include "base/bild.h"
#include "support/druckbild.h"
#include "support/datenbankrecorder.h"
#include "support/htmldienste.h"
#include "support/htmlleser.h"
#include "support/htmlmuster.h"
#include "support/koppschule.h"
#include "support/schuljahrschule.h"
#include "support/stpdruckformat.h"
#include "support/testenv.h"
#include "support/testflaeche.h"
#include "timetable/stp.h"
#include "timetable/stpdis.h"
#include "timetable/stpdruckbericht.h"
#include "timetable/stpdruckgeraet.h"
#include "timetable/stplayout.h"
#include "timetable/stpzeichenoptionen.h"

namespace {

class StpDruckJobTest : public SchuljahrSchulTest {
protected:
    void SetUp() override
    {
        SchuljahrSchulTest::SetUp();
        testenv::Meldungen().Clear();
        StpDruckFormat(m_Stp);
        m_Layout.Build(m_Stp);
        m_Layout.m_pElement = m_Schule.k1a;
        m_Layout.Fill();
    }
    void TearDown() override
    {
        TheMinutenEinstellungen().m_bMinutenModus = false;
        SchuljahrSchulTest::TearDown();
    }

    std::vector<std::string> Namen() const
    {
        std::vector<std::string> namen;
        for (const CStpEl* element : m_Dis.m_aDruckElemente) namen.push_back(element->m_strName);
        return namen;
    }

    CStp m_Stp{'K', 1};
    CStpLayout m_Layout{m_Stp};
    CStpDis m_Dis{m_Stp, m_Layout};
};

TEST_F(StpDruckJobTest, AClassOfAGroupPrintsTheWholeGroupAndEveryWeekOfADatedFormat)
{
    for (CKla* kla : {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a}) kla->m_strHauptklasse = "1ab2a";
    ASSERT_TRUE(m_Dis.PreparePrintJob());
    EXPECT_EQ(Namen(), (std::vector<std::string>{"1a", "1b", "2a"}));
    ASSERT_NE(dynamic_cast<CStpBericht*>(m_Dis.GetBericht()), nullptr);
    EXPECT_EQ(m_Dis.GetBericht()->m_strTitel, "Kla1");
    const int job = m_Dis.m_nJobNummer;
    m_Dis.EndPrintJob();

    // Print-every-week: (days + 6) / 7 entries per element, in element order.
    m_Stp.SetFlag(CStp::kWochenModus, true);
    m_Stp.m_pDruckListe->m_apElemente = {m_Schule.k1a, m_Schule.k2a};
    const struct {
        int tage;
        std::size_t eintraege;
    } faelle[] = {{15, 6}, {14, 4}, {7, 2}, {8, 4}};
    for (const auto& fall : faelle) {
        m_Stp.m_nVonTag = testenv::Datum(20240909).GetTag();
        m_Stp.m_nBisTag = m_Stp.m_nVonTag + fall.tage - 1;
        ASSERT_TRUE(m_Dis.PreparePrintJob()) << fall.tage;
        EXPECT_EQ(m_Dis.m_aDruckElemente.size(), fall.eintraege) << fall.tage;
        EXPECT_EQ(m_Dis.m_aDruckElemente.front(), m_Schule.k1a);
        EXPECT_EQ(m_Dis.m_aDruckElemente.back(), m_Schule.k2a);
        EXPECT_EQ(m_Dis.m_nWochen, static_cast<int>(fall.eintraege / 2));
        m_Dis.EndPrintJob();
    }
    EXPECT_GT(m_Dis.m_nJobNummer, job);
}

TEST_F(StpDruckJobTest, RefusedJobsSayWhyAndLeaveTheLayoutAsItWas)
{
    // Format 92 in the minute timetable.
    CStp liste('K', 92);
    CStpLayout listenLayout(liste);
    CStpDis listenDis(liste, listenLayout);
    TheMinutenEinstellungen().m_bMinutenModus = true;
    EXPECT_FALSE(listenDis.PreparePrintJob());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("Minut-Status"), std::string::npos);
    TheMinutenEinstellungen().m_bMinutenModus = false;

    // Nothing chosen; a cancelled choice ends silently.
    const int von = m_Layout.m_nVonTag;
    m_Dis.m_fnDruckWahl = [](CElementPtrListe& gewaehlt, CStpDis::CDruckWahl&) {
        gewaehlt.m_apElemente.clear();
        return true;
    };
    EXPECT_FALSE(m_Dis.PreparePrintJob());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 2U);
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("Kein Element"), std::string::npos);
    m_Dis.m_fnDruckWahl = [](CElementPtrListe&, CStpDis::CDruckWahl&) { return false; };
    EXPECT_FALSE(m_Dis.PreparePrintJob());
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 2U);
    EXPECT_EQ(m_Layout.m_nFlags & (CStpLayout::kDrucken | CStpLayout::kHtml), 0);
    EXPECT_EQ(m_Layout.m_pElement, m_Schule.k1a);
    EXPECT_EQ(m_Layout.m_nVonTag, von);
    EXPECT_EQ(m_Dis.GetBericht(), nullptr);
}

TEST_F(StpDruckJobTest, AListFormatPrintsItsReportThroughTheListPrinting)
{
    CStp stp('K', 92);
    stp.m_strName = "Frei";
    CStpLayout layout(stp);
    layout.Build(stp);
    layout.m_pElement = m_Schule.k1a;
    CStpDis dis(stp, layout);
    ASSERT_TRUE(dis.PreparePrintJob());
    EXPECT_FALSE(dis.DrucktSelbst());
    std::unique_ptr<CBericht> bericht = dis.BerichtAbgeben();
    ASSERT_NE(bericht, nullptr);
    EXPECT_EQ(dynamic_cast<CStpBericht*>(bericht.get()), nullptr);
    bericht->Erstellen();
    EXPECT_FALSE(bericht->m_zeilen.empty());
    dis.EndPrintJob();
    EXPECT_TRUE(layout.m_apAuswahl.empty());
}

TEST_F(StpDruckJobTest, TheDeviceDrawsOneSheetPerTimetableAndTheWindowGetsItsLayoutBack)
{
    CUnt& unt = koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1b}, m_Schule.hugo}}, 1);
    koppschule::Platziere(unt, 0, TheZeitraster().GetStundenNr(2, 3));
    // The window shows one week of the format's year.
    const int stpVon = m_Stp.m_nVonTag;
    const int stpBis = m_Stp.m_nBisTag;
    const int woche = testenv::Datum(20240916).GetTag();
    m_Layout.SetZeitbereich(woche, woche + 4);
    m_Layout.m_nErsteZeile = 2;
    m_Layout.m_nZeilenProSeite = 3;
    const int spalten = m_Layout.m_nSpalten;
    int neuGezeichnet = 0;
    m_Dis.m_fnNeuZeichnen = [&neuGezeichnet] { ++neuGezeichnet; };
    m_Dis.m_fnDruckWahl = [this](CElementPtrListe& gewaehlt, CStpDis::CDruckWahl&) {
        gewaehlt.m_apElemente = {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a};
        return true;
    };
    ASSERT_TRUE(m_Dis.PreparePrintJob());
    std::unique_ptr<CBericht> bericht = m_Dis.BerichtAbgeben();
    CTestFlaeche flaeche;
    const CGeraetMasse masse{210, 297, 827, 1169, 0};
    CStpDruckGeraet geraet(m_Dis, flaeche, masse);
    geraet.Vorbereiten(*bericht);
    EXPECT_EQ(geraet.SeitenZahl(*bericht), 3);
    geraet.Beginnen(*bericht);
    for (int seite = 1; seite <= 3; ++seite) {
        flaeche.seite = seite;
        geraet.Seite(*bericht, seite);
    }
    geraet.Beenden(*bericht);
    // The lesson of 1b stands on the second sheet only.
    int de = 0;
    for (const auto& schrieb : flaeche.texte) {
        if (schrieb.text.find("DE") != std::string::npos) {
            ++de;
            EXPECT_EQ(schrieb.seite, 2);
        }
    }
    EXPECT_GT(de, 0);

    m_Dis.EndPrintJob();
    EXPECT_EQ(neuGezeichnet, 1);
    // The window's week stays shown; the format keeps its year.
    EXPECT_EQ(m_Layout.m_nVonTag, woche);
    EXPECT_EQ(m_Stp.m_nVonTag, stpVon);
    EXPECT_EQ(m_Stp.m_nBisTag, stpBis);
    EXPECT_EQ(m_Layout.m_pElement, m_Schule.k1a);
    EXPECT_EQ(m_Layout.m_nErsteZeile, 2);
    EXPECT_EQ(m_Layout.m_nZeilenProSeite, 3);
    EXPECT_EQ(m_Layout.m_nSpalten, spalten);
    EXPECT_TRUE(m_Layout.m_apAuswahl.empty());
    EXPECT_EQ(m_Layout.m_nFlags & CStpLayout::kDrucken, 0);
}

// The background picture chosen in the print choice lies on every sheet at
// its place on the printable area, in the preview and in the print; a
// format without a picture prints none.
TEST_F(StpDruckJobTest, EverySheetCarriesTheFormatsBackgroundPicture)
{
    std::unique_ptr<CBild> gewaehlt = testenv::DruckBild("stp_druckbild");
    m_Dis.m_fnDruckWahl = [&](CElementPtrListe& liste, CStpDis::CDruckWahl&) {
        liste.m_apElemente = {m_Schule.k1a, m_Schule.k1b};
        if (gewaehlt) m_Stp.SetBild(std::move(gewaehlt));
        return true;
    };
    const auto drucken = [this] {
        std::vector<std::vector<CRect>> bilder;
        if (!m_Dis.PreparePrintJob()) return bilder;
        CBerichtAblauf ablauf;
        ablauf.SetBericht(m_Dis.BerichtAbgeben());
        for (const bool vorschau : {true, false}) {
            CTestFlaeche flaeche;
            const CGeraetMasse masse{210, 297, 827, 1169, 0};
            CStpDruckGeraet geraet(m_Dis, flaeche, masse);
            EXPECT_TRUE(ablauf.Ausfuehren(geraet, vorschau));
            bilder.push_back(flaeche.bilder);
        }
        m_Dis.EndPrintJob();
        return bilder;
    };
    const std::vector<std::vector<CRect>> mitBild = drucken();
    ASSERT_NE(m_Stp.GetBild(), nullptr);
    const CRect ziel = m_Stp.GetBild()->DruckZiel();
    EXPECT_EQ(mitBild, (std::vector<std::vector<CRect>>{{ziel, ziel}, {ziel, ziel}}));

    m_Stp.SetBild(nullptr);
    EXPECT_EQ(drucken(), (std::vector<std::vector<CRect>>{{}, {}}));
}

// HTML chosen in the print choice: the pages are written, nothing prints.
class StpHtmlJobTest : public StpDruckJobTest {
protected:
    void SetUp() override
    {
        StpDruckJobTest::SetUp();
        m_Dis.m_fnDruckWahl = [this](CElementPtrListe& gewaehlt, CStpDis::CDruckWahl& wahl) {
            gewaehlt.m_apElemente = {m_Schule.k1a, m_Schule.k1b};
            wahl.bHtml = true;
            return true;
        };
        m_Schule.k1b->m_strLangname = "Klasse <1b> & Co";
        CUnt& unt = koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1b}, m_Schule.hugo}}, 2);
        koppschule::Platziere(unt, 0, TheZeitraster().GetStundenNr(2, 3));
        koppschule::Platziere(unt, 1, TheZeitraster().GetStundenNr(2, 4));
    }
};

TEST_F(StpHtmlJobTest, PagesInMemoryHoldTheEscapedCellsAndNoPrintFollows)
{
    HtmlTestDienste dienste;
    dienste.speicher = true;
    m_Schule.de->m_strName = "D<E";
    // Heading fields: a line of the school's text above the element's name.
    m_Stp.m_aKopfFelder = {{"", 100, {0, 0}}, {"Schule <A>", 100, {0, 40}}};
    // Period headings show their times on two lines.
    TheZeitraster().SetStundenDefZeiten(1, 8, 0, 8, 45);
    m_Stp.m_nKopfArt = 2;
    m_Stp.m_nKopfZeilen = 2;
    EXPECT_FALSE(m_Dis.PreparePrintJob());
    EXPECT_EQ(m_Dis.GetBericht(), nullptr);
    ASSERT_EQ(dienste.seiten.size(), 2U);
    ASSERT_TRUE(dienste.seiten.contains("_1b.htm"));
    const std::string& seite = dienste.seiten["_1b.htm"];
    EXPECT_NE(seite.find("<TABLE"), std::string::npos);
    EXPECT_NE(seite.find("D&lt;E"), std::string::npos);
    EXPECT_EQ(seite.find("D<E"), std::string::npos);
    // The double period is one cell over two rows.
    EXPECT_NE(seite.find("rowspan=2"), std::string::npos);
    EXPECT_EQ(dienste.seiten["_1a.htm"].find("D&lt;E"), std::string::npos);
    // In memory the legend lists stay away.
    EXPECT_EQ(seite.find("Le.,Fa.,Rm."), std::string::npos);
    // The higher heading line comes first.
    const std::size_t kopf = seite.find("Schule &lt;A&gt;\n&nbsp;");
    ASSERT_NE(kopf, std::string::npos) << seite;
    EXPECT_LT(kopf, seite.find("Klasse &lt;1b&gt; &amp; Co"));
    // A heading's second line stays in its cell after a break.
    EXPECT_NE(seite.find("8.00\n<BR>"), std::string::npos);
    // The layout is the window's again.
    EXPECT_EQ(m_Layout.m_pElement, m_Schule.k1a);
    EXPECT_EQ(m_Layout.m_nFlags & (CStpLayout::kDrucken | CStpLayout::kHtml), 0);
}

TEST_F(StpHtmlJobTest, AnOverviewIsOnePageWithEveryChosenElement)
{
    HtmlTestDienste dienste;
    dienste.speicher = true;
    CStp stp('L', 20);
    StpDruckFormat(stp);
    stp.m_nZeichenA = stp.m_nZeichenB = 12;  // whole names
    stp.SetFlag(stpopt::kWochentagZeile, true);
    CStpLayout layout(stp);
    layout.Build(stp);
    layout.m_pElement = m_Schule.hugo;
    CStpDis dis(stp, layout);
    dis.m_fnDruckWahl = [](CElementPtrListe&, CStpDis::CDruckWahl& wahl) {
        wahl.bHtml = true;
        return true;
    };
    EXPECT_FALSE(dis.PreparePrintJob());
    ASSERT_EQ(dienste.seiten.size(), 1U);
    ASSERT_TRUE(dienste.seiten.contains(".htm"));
    const std::string& seite = dienste.seiten[".htm"];
    for (const char* name : {"Hugo", "Maier", "Schmidt"}) EXPECT_NE(seite.find(name), std::string::npos) << name;
    // The weekday line is a heading row of its own, each day over its six
    // hours; the hours stand in the row below (the format allows no line
    // wrap).
    const std::size_t tag = seite.find("<TD colspan=6 align=center nowrap=1>");
    ASSERT_NE(tag, std::string::npos);
    EXPECT_LT(tag, seite.find("</TR>"));
    EXPECT_GT(seite.find("Mo-1"), seite.find("</TR>"));
    EXPECT_EQ(layout.m_pElement, m_Schule.hugo);
}

// The save dialog answers with a file in a temporary folder.
class HtmlDateiDienste final : public HtmlTestDienste {
public:
    std::optional<std::string> DateiWaehlen(const std::string&, const std::string&, const std::string&) override
    {
        return pfad;
    }
    std::string pfad;
};

std::string StpJobDatei(const std::filesystem::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

TEST_F(StpHtmlJobTest, FilesGetAPagePerElementAndAnIndexOfTheirTitles)
{
    const std::filesystem::path ordner = testenv::FreshDir("stpdruckjob");
    HtmlDateiDienste dienste;
    dienste.pfad = (ordner / "plan.htm").string();
    dienste.fussModus = 2;  // below each table
    dienste.fuss = "Fuss & Co";
    EXPECT_FALSE(m_Dis.PreparePrintJob());
    ASSERT_TRUE(std::filesystem::exists(ordner / "plan_1a.htm"));
    ASSERT_TRUE(std::filesystem::exists(ordner / "plan_1b.htm"));
    const std::string index = StpJobDatei(ordner / "plan.htm");
    EXPECT_NE(index.find("HREF=\"plan_1b.htm\""), std::string::npos);
    // The first page links no previous page, the last no next one.
    const std::string erste = StpJobDatei(ordner / "plan_1a.htm");
    const std::string letzte = StpJobDatei(ordner / "plan_1b.htm");
    EXPECT_EQ(erste.find("KvPrev.gif"), std::string::npos);
    EXPECT_NE(erste.find("<A HREF=\"plan_1b.htm\"><img src=\"KvNext.gif\""), std::string::npos);
    EXPECT_NE(letzte.find("<A HREF=\"plan_1a.htm\"><img src=\"KvPrev.gif\""), std::string::npos);
    EXPECT_EQ(letzte.find("KvNext.gif"), std::string::npos);
    for (const std::string* seite : {&index, &erste, &letzte}) {
        const GeleseneHtmlSeite gelesen = HtmlLesen(*seite);
        EXPECT_TRUE(gelesen.fehler.empty()) << gelesen.fehler.front();
    }
    // The footnotes follow the grid as a table of their own, without the
    // footer that follows the grid's table.
    const std::size_t legende = letzte.find("Hugo, DE");
    ASSERT_NE(legende, std::string::npos);
    EXPECT_LT(letzte.find("Fuss &amp; Co"), legende);
    EXPECT_EQ(letzte.find("Fuss &amp; Co", legende), std::string::npos);
    HtmlMitMusterVergleichen(std::filesystem::path(HORIX_HTML_MUSTER) / "plan_1b.htm", letzte);
    HtmlMitMusterVergleichen(std::filesystem::path(HORIX_HTML_MUSTER) / "plan.htm", index);
}

TEST_F(StpHtmlJobTest, InTheDatabaseModeFreePeriodsOfADayAreOneCell)
{
    const std::filesystem::path ordner = testenv::FreshDir("stpdruckjob_m");
    HtmlDateiDienste dienste;
    dienste.pfad = (ordner / "plan.htm").string();
    {
        DatenbankRecorder datenbank;
        TheDaten().SetModus(0);
        ASSERT_EQ(TheDaten().GetModusZeichen(), 'M');
        EXPECT_FALSE(m_Dis.PreparePrintJob());
    }
    TheDaten().SetModus(0);
    const std::string seite = StpJobDatei(ordner / "plan_1b.htm");
    const GeleseneHtmlSeite gelesen = HtmlLesen(seite);
    EXPECT_TRUE(gelesen.fehler.empty()) << gelesen.fehler.front();
    // Time runs down: the free periods after the double period of Tuesday
    // stand in one cell, a whole free day as well.
    EXPECT_NE(seite.find("<TD rowspan="), std::string::npos);
    HtmlMitMusterVergleichen(std::filesystem::path(HORIX_HTML_MUSTER) / "plan_1b_m.htm", seite);
}

}  // namespace

// Colliding lessons side by side: every day is six HTML columns wide, a
// cell of two lessons two cells of three columns, of three lessons three
// of two, the day headings six; the double period beside them keeps its
// rows.
TEST_F(StpHtmlJobTest, CollidingLessonsStandSideBySideInSixColumnsADay)
{
    const std::filesystem::path ordner = testenv::FreshDir("stpdruckjob_teile");
    HtmlDateiDienste dienste;
    dienste.pfad = (ordner / "plan.htm").string();
    m_Stp.SetFlag(CStp::kKollisionenEigenesFeld, true);
    const auto platziere = [](int nummer, CFa* fach, CLe* lehrer, CKla* klasse, int tag, int stunde) {
        CUnt& unt = koppschule::NeuerUnt(nummer, {{fach, {klasse}, lehrer}});
        koppschule::Platziere(unt, 0, TheZeitraster().GetStundenNr(tag, stunde));
    };
    platziere(2, m_Schule.ma, m_Schule.maier, m_Schule.k1b, 1, 3);
    platziere(3, m_Schule.sp, m_Schule.schmidt, m_Schule.k1b, 1, 3);
    platziere(4, m_Schule.de, m_Schule.hugo, m_Schule.k1b, 3, 4);
    platziere(5, m_Schule.ma, m_Schule.maier, m_Schule.k1b, 3, 4);
    platziere(6, m_Schule.sp, m_Schule.schmidt, m_Schule.k1b, 3, 4);
    EXPECT_FALSE(m_Dis.PreparePrintJob());
    const std::string seite = StpJobDatei(ordner / "plan_1b.htm");
    const GeleseneHtmlSeite gelesen = HtmlLesen(seite);
    EXPECT_TRUE(gelesen.fehler.empty()) << gelesen.fehler.front();
    EXPECT_EQ(seite.find("<TABLE width"), std::string::npos);
    HtmlMitMusterVergleichen(std::filesystem::path(HORIX_HTML_MUSTER) / "plan_1b_teile.htm", seite);
}

namespace {

// The widths of the table rows of a page with one table, from the cells'
// spans: a table whose cells fit together has the same width in every row.
std::vector<int> StpJobZeilenBreiten(const GeleseneHtmlSeite& seite)
{
    std::vector<std::vector<bool>> belegt;
    int zeile = -1;
    for (const HtmlKnoten& knoten : seite.knoten) {
        if (knoten.name == "tr") {
            ++zeile;
            continue;
        }
        if (knoten.name != "td" || zeile < 0) continue;
        const auto wert = [&](const char* name) {
            const auto it = knoten.attribute.find(name);
            return it == knoten.attribute.end() ? 1 : std::stoi(it->second);
        };
        const int zeilen = wert("rowspan");
        const int spalten = wert("colspan");
        if (belegt.size() < static_cast<std::size_t>(zeile + zeilen)) belegt.resize(static_cast<std::size_t>(zeile + zeilen));
        auto& reihe = belegt[static_cast<std::size_t>(zeile)];
        std::size_t spalte = 0;
        while (spalte < reihe.size() && reihe[spalte]) ++spalte;
        for (int z = zeile; z < zeile + zeilen; ++z) {
            auto& r = belegt[static_cast<std::size_t>(z)];
            if (r.size() < spalte + static_cast<std::size_t>(spalten)) r.resize(spalte + static_cast<std::size_t>(spalten));
            for (int s = 0; s < spalten; ++s) r[spalte + static_cast<std::size_t>(s)] = true;
        }
    }
    std::vector<int> breiten;
    for (const auto& reihe : belegt) breiten.push_back(static_cast<int>(std::count(reihe.begin(), reihe.end(), true)));
    return breiten;
}

}  // namespace

// A marked lesson doubles the time axis of the HTML table: each period takes
// two table rows (time down) or columns (time across), the halves of a
// period are cells of their own, a whole period spans both and the double
// period four; across, a heading line names the halves.
TEST_F(StpHtmlJobTest, AMarkedLessonGivesEachHalfPeriodItsOwnTableRow)
{
    m_Schule.ma->m_strName = "MaErst";
    m_Schule.sp->m_strName = "SpZweit";
    const auto halb = [](int nummer, CFa* fach, CLe* lehrer, CKla* klasse, std::uint16_t haelfte) -> CUnt& {
        CUnt& unt = koppschule::NeuerUnt(nummer, {{fach, {klasse}, lehrer}});
        unt.m_nFlags |= CUnt::kHalbeStunde;
        koppschule::Platziere(unt, 0, TheZeitraster().GetStundenNr(1, 2)).m_nFlags = haelfte;
        return unt;
    };
    halb(7, m_Schule.ma, m_Schule.maier, m_Schule.k1b, CUntStd::kErsteHaelfte).m_nFlags |= CUnt::kMarkiert;
    halb(8, m_Schule.sp, m_Schule.schmidt, m_Schule.k1b, CUntStd::kZweiteHaelfte);
    const struct {
        int format;
        const char* ganz;      // span of a whole period
        const char* doppel;    // span of the double period
        bool haelftenKopf;     // the heading names the halves
    } faelle[] = {{1, "rowspan=2", "rowspan=4", false}, {10, "colspan=2", "colspan=4", true}};
    for (const auto& fall : faelle) {
        CStp stp('K', fall.format);
        StpDruckFormat(stp);
        CStpLayout layout(stp);
        layout.Build(stp);
        layout.m_pElement = m_Schule.k1b;
        CStpDis dis(stp, layout);
        dis.m_fnDruckWahl = [this](CElementPtrListe& gewaehlt, CStpDis::CDruckWahl& wahl) {
            gewaehlt.m_apElemente = {m_Schule.k1b};
            wahl.bHtml = true;
            return true;
        };
        HtmlTestDienste dienste;
        dienste.speicher = true;
        EXPECT_FALSE(dis.PreparePrintJob());
        ASSERT_EQ(dienste.seiten.size(), 1U) << fall.format;
        const std::string seite = dienste.seiten.begin()->second;
        const GeleseneHtmlSeite gelesen = HtmlLesen(seite);
        EXPECT_TRUE(gelesen.fehler.empty()) << gelesen.fehler.front();
        ASSERT_EQ(gelesen.Texte("table").size(), 1U) << fall.format;
        const std::vector<int> breiten = StpJobZeilenBreiten(gelesen);
        ASSERT_FALSE(breiten.empty());
        for (const int breite : breiten) EXPECT_EQ(breite, breiten.front()) << fall.format << "\n" << seite;
        EXPECT_NE(seite.find(fall.ganz), std::string::npos) << fall.format;
        EXPECT_NE(seite.find(fall.doppel), std::string::npos) << fall.format << "\n" << seite;
        // The two halves of Monday's second period stand in cells of their
        // own: in two table rows down, side by side in one row across.
        const std::size_t erste = seite.find("MaErst");
        const std::size_t zweite = seite.find("SpZweit");
        ASSERT_NE(erste, std::string::npos);
        ASSERT_NE(zweite, std::string::npos);
        EXPECT_LT(erste, zweite);
        const bool getrennteZeilen = seite.find("<TR>", erste) < zweite;
        EXPECT_EQ(getrennteZeilen, !fall.haelftenKopf) << fall.format;
        EXPECT_LT(seite.find("</TD>", erste), zweite);
        const std::vector<std::string> zellen = gelesen.ZellTexte();
        const std::vector<std::string> paare{"1", "2", "1", "2"};
        const bool haelften = std::search(zellen.begin(), zellen.end(), paare.begin(), paare.end()) != zellen.end();
        EXPECT_EQ(haelften, fall.haelftenKopf) << fall.format;
    }
}
