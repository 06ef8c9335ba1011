// The run of the static Info site on the small test school: the folder tree
// and page names, the lock file, the refusals and the command-line profile.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/periodenzahl.h"
#include "calendar/kalendertag.h"
#include "model/daten.h"
#include "model/fensterdienste.h"
#include "model/infoeinstellungen.h"
#include "model/kla.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/vtreinstellungen.h"
#include "model/zeitraster.h"
#include "publishing/info_export.h"
#include "publishing/infoausgabe.h"
#include "publishing/infohtmldienste.h"
#include "publishing/infostpausgabe.h"
#include "support/htmlleser.h"
#include "support/koppschule.h"
#include "support/prozessausgabe.h"
#include "support/schuljahrschule.h"
#include "support/stpdruckformat.h"
#include "support/datenbankrecorder.h"
#include "support/testenv.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "timetable/stp.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske_vtr.h"

namespace fs = std::filesystem;

namespace {

std::string LaufLesen(const fs::path& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    std::ostringstream text;
    text << ein.rdbuf();
    return text.str();
}

class InfoExportLaufTest : public SchuljahrSchulTest {
protected:
    void SetUp() override
    {
        SchuljahrSchulTest::SetUp();
        testenv::Meldungen().Clear();
        m_pVorher = SetListeHtmlDienste(&m_Dienste);
        StpDruckFormat(m_Klassen);
        profil.m_abArten[static_cast<std::size_t>(EInfoArt::Klassen)] = 1;
        profil.m_apFormate[static_cast<std::size_t>(EInfoFormat::Klasse)] = &m_Klassen;
        profil.m_bMitVertretungen = 0;
        ordner = testenv::FreshDir("infolauf");
        vorlagen = testenv::FreshDir("infolauf_vorlagen");
        std::ofstream(vorlagen / "navbar01.thtm") << "<script>\n@@E\n@@1\n</script>\n";
        std::ofstream(vorlagen / "default.thtm") << "<frameset><frame name=\"main\"></frameset>\n";
    }
    void TearDown() override
    {
        SetListeHtmlDienste(m_pVorher);
        TheInfoAusgabe().Reset();
        SchuljahrSchulTest::TearDown();
    }

    int Lauf(CInfoExport& export_, int vonYmd, int bisYmd)
    {
        export_.m_strVorlagenOrdner = vorlagen.string() + "/";
        return export_.ExportStatisch(ordner.string() + "/", testenv::Datum(vonYmd), testenv::Datum(bisYmd));
    }

    CInfoStatischSettings profil;
    CStp m_Klassen{'K', 1};
    CInfoHtmlDienste m_Dienste;
    IListeHtmlDienste* m_pVorher = nullptr;
    fs::path ordner;
    fs::path vorlagen;
};

TEST_F(InfoExportLaufTest, AClassesOnlyProfileWritesTheWeekFoldersOnTop)
{
    CInfoExport export_(&profil, 0);
    ASSERT_EQ(Lauf(export_, 20240909, 20240913), 0) << export_.GetFehlertext();
    // Week 37 of 2024; one page per class, named by position.
    for (const char* seite : {"37/c/c00001.htm", "37/c/c00002.htm", "37/c/c00003.htm"})
        EXPECT_TRUE(fs::exists(ordner / seite)) << seite;
    EXPECT_FALSE(fs::exists(ordner / "37/c/c00004.htm"));
    EXPECT_FALSE(fs::exists(ordner / "info.lck"));
    EXPECT_TRUE(fs::exists(ordner / "default.htm"));
    const std::string navigation = LaufLesen(ordner / "frames" / "navbar.htm");
    EXPECT_EQ(navigation, "<script>\n var classes = [\"1a\",\"1b\",\"2a\"];\n var flcl = 1; var flte = 1;"
                          " parent.main.location = \"../\" + week + \"/\" + type + \"/\" + FileName + \".htm\";\n"
                          "</script>\n");
    const std::string seite = LaufLesen(ordner / "37/c/c00002.htm");
    EXPECT_NE(seite.find("1b"), std::string::npos);
    EXPECT_NE(seite.find("../../horixinfo.css"), std::string::npos);
    EXPECT_TRUE(HtmlLesen(seite).fehler.empty());
    // The missing frame templates were reported; the run went on.
    EXPECT_FALSE(testenv::Meldungen().boxes.empty());
    // The working mode is that of before.
    EXPECT_FALSE(TheVtrEinstellungen().m_bVertretungsModus);
}

TEST_F(InfoExportLaufTest, WithoutWeekFoldersOnTopTheKindFolderComesFirst)
{
    profil.m_bWochenOben = 0;
    CInfoExport export_(&profil, 0);
    // Two weeks: each week's folder below the kind's.
    ASSERT_EQ(Lauf(export_, 20240909, 20240916), 0);
    EXPECT_TRUE(fs::exists(ordner / "c/37/c00001.htm"));
    EXPECT_TRUE(fs::exists(ordner / "c/38/c00003.htm"));
    EXPECT_FALSE(fs::exists(ordner / "c/39"));
}

TEST_F(InfoExportLaufTest, RefusalsWriteNothing)
{
    // A format of layout code 20 or more.
    CStp uebersicht('K', 20);
    uebersicht.m_strName = "Übersicht";
    profil.m_apFormate[static_cast<std::size_t>(EInfoFormat::Klasse)] = &uebersicht;
    CInfoExport falsch(&profil, 0);
    EXPECT_EQ(Lauf(falsch, 20240909, 20240913), -1);
    EXPECT_EQ(falsch.GetFehlertext(),
              "Das Format Übersicht kann wegen der gewählten Art nicht für die Infoausgabe verwendet werden.");

    profil.m_apFormate[static_cast<std::size_t>(EInfoFormat::Klasse)] = &m_Klassen;
    profil.m_abArten[static_cast<std::size_t>(EInfoArt::Klassen)] = 0;
    CInfoExport nichts(&profil, 0);
    EXPECT_EQ(Lauf(nichts, 20240909, 20240913), -3);
    EXPECT_EQ(nichts.GetFehlertext(), "Es wurden keine Elemente für die HTML-Ausgabe ausgewählt.");
    EXPECT_TRUE(fs::is_empty(ordner));
}

TEST_F(InfoExportLaufTest, ClearingWipesOnlyAnEarlierSite)
{
    std::ofstream(ordner / "fremd.txt") << "x";
    CInfoExport export_(&profil, 1);
    ASSERT_EQ(Lauf(export_, 20240909, 20240913), 0);
    EXPECT_TRUE(fs::exists(ordner / "fremd.txt"));
    // Now the folder holds a site: the next run wipes it.
    CInfoExport zweiter(&profil, 1);
    ASSERT_EQ(Lauf(zweiter, 20240916, 20240920), 0);
    EXPECT_FALSE(fs::exists(ordner / "fremd.txt"));
    EXPECT_FALSE(fs::exists(ordner / "37"));
    EXPECT_TRUE(fs::exists(ordner / "38/c/c00001.htm"));
}

TEST_F(InfoExportLaufTest, AFolderThatCannotBeMadeEndsTheRun)
{
    // A file where the folder of the site's frames belongs.
    std::ofstream(ordner / "frames") << "x";
    CInfoExport export_(&profil, 0);
    EXPECT_EQ(Lauf(export_, 20240909, 20240913), -2);
    EXPECT_EQ(export_.GetFehlertext().rfind("Bei der Ausgabe ist der Betriebssystemfehler ", 0), 0U);
    EXPECT_FALSE(fs::exists(ordner / "info.lck"));
}

TEST_F(InfoExportLaufTest, ACancelStopsAfterTheCurrentKind)
{
    profil.m_abArten[static_cast<std::size_t>(EInfoArt::Lehrer)] = 1;
    CStp lehrer('L', 1);
    StpDruckFormat(lehrer);
    profil.m_apFormate[static_cast<std::size_t>(EInfoFormat::Lehrer)] = &lehrer;
    const int abbruch = 1;
    CInfoExport export_(&profil, 0);
    export_.m_pAbbruch = &abbruch;
    ASSERT_EQ(Lauf(export_, 20240909, 20240920), 0);
    EXPECT_TRUE(fs::exists(ordner / "37/c/c00001.htm"));
    EXPECT_FALSE(fs::exists(ordner / "37/t"));
    EXPECT_FALSE(fs::exists(ordner / "38"));
    EXPECT_FALSE(fs::exists(ordner / "info.lck"));
}

// The window stays alive during the run: a cancel pressed while waiting
// messages are dispatched after the first week stops the run there.
TEST_F(InfoExportLaufTest, ACancelPressedWhileMessagesAreDispatched)
{
    struct CAbbrechendeFenster final : IFensterDienste {
        void PumpMessages() override
        {
            ++gepumpt;
            if (gepumpt == 2) abbruch = 1;
        }
        int gepumpt = 0;
        int abbruch = 0;
    } fenster;
    IFensterDienste* vorher = SetFensterDienste(&fenster);
    CInfoExport export_(&profil, 0);
    export_.m_pAbbruch = &fenster.abbruch;
    const int ergebnis = Lauf(export_, 20240909, 20240927);
    SetFensterDienste(vorher);
    ASSERT_EQ(ergebnis, 0);
    // Once when the timetable writer begins, once after the first week.
    EXPECT_TRUE(fs::exists(ordner / "37/c/c00003.htm"));
    EXPECT_FALSE(fs::exists(ordner / "38"));
    EXPECT_FALSE(fs::exists(ordner / "info.lck"));
}

TEST_F(InfoExportLaufTest, TheCommandLineNeedsADefinedProfile)
{
    TheInfoAusgabe().Einstellungen() = CInfoEinstellungen();
    EXPECT_EQ(HtmlBatchExport(ordner.string(), 9), -1);
    EXPECT_TRUE(fs::is_empty(ordner));
}

}  // namespace

std::string InfoVorlagenOrdner();

namespace {

// The script of a written navigation run by node with a small stand-in for
// the page's elements: the arrays and the page the location line opens.
std::string NavigationImSkript(const std::string& navigation, const std::string& aufrufe)
{
    const std::size_t anfang = navigation.find('>', navigation.find("<script")) + 1;
    const std::size_t ende = navigation.find("</script>");
    const fs::path datei = testenv::FreshDir("infolauf_node") / "navbar.js";
    std::ofstream(datei) << R"(
function Liste(wert) { return { value: wert, selectedIndex: 0, firstChild: null, kinder: [],
  appendChild: function (k) { this.kinder.push(k); this.firstChild = this.kinder[0]; },
  removeChild: function (k) { this.kinder.shift(); this.firstChild = this.kinder.length ? this.kinder[0] : null; } }; }
var felder = { week: Liste("37"), type: Liste("c"), element: Liste("2"), "class": Liste("1") };
var document = { getElementById: function (id) { return felder[id]; },
  createElement: function () { return {}; } };
var parent = { main: { location: "" } };
)" << navigation.substr(anfang, ende - anfang)
                         << aufrufe;
    // Only what the script prints is compared; what node itself says on its
    // error output (warnings about the machine) goes with a failure.
    const fs::path fehler = datei.parent_path() / "stderr.txt";
    const std::string ausgabe = ProzessAusgabe("node " + datei.string() + " 2>" + fehler.string());
    return ausgabe.empty() ? LaufLesen(fehler) : ausgabe;
}

}  // namespace

TEST_F(InfoExportLaufTest, TheInstalledTemplatesBuildAWorkingSite)
{
    m_Schule.k1b->m_strName = "1\"b<";
    const fs::path nodeProgramm = "/usr/bin/node";
    CInfoExport export_(&profil, 0);
    export_.m_strVorlagenOrdner = InfoVorlagenOrdner();
    ASSERT_EQ(export_.ExportStatisch(ordner.string(), testenv::Datum(20240909), testenv::Datum(20240913)), 0);
    for (const char* datei : {"default.htm", "welcome.htm", "horixinfo.css", "frames/navbar.htm", "frames/title.htm",
                              "frames/logo.htm", "frames/fuss.htm", "frames/kvlogo.gif", "frames/leer.htm"})
        EXPECT_TRUE(fs::exists(ordner / datei)) << datei;
    const std::string navigation = LaufLesen(ordner / "frames" / "navbar.htm");
    const GeleseneHtmlSeite gelesen = HtmlLesen(navigation);
    EXPECT_TRUE(gelesen.fehler.empty()) << gelesen.fehler.front();
    // The week and kind options; the element list starts with its sizing
    // line only.
    EXPECT_EQ(gelesen.Attribute("option", "value"), (std::vector<std::string>{"37", "c"}));
    EXPECT_EQ(HtmlLesen(LaufLesen(ordner / "default.htm")).Attribute("frame", "name"),
              (std::vector<std::string>{"logo", "title", "navbar", "main", "fuss"}));
    if (!fs::exists(nodeProgramm)) GTEST_SKIP() << "node is not installed";
    // The second class's name comes out of the script as it is, and its
    // page is the one the location line opens.
    const std::string ausgabe =
        NavigationImSkript(navigation, "fillElements(); show();\n"
                                       "console.log(classes[1] + '|' + felder.element.kinder.length + '|' + "
                                       "parent.main.location);\n");
    EXPECT_EQ(ausgabe, "1\"b<|3|../37/c/c00002.htm\n");
    EXPECT_TRUE(fs::exists(ordner / "frames" / "../37/c/c00002.htm"));
}

// A classes-only profile with the classes 1a and 1b (2a is flagged not to
// be printed) in one week: the frame pages, the two class pages, no lock
// file; the navigation's arrays as the script expects them.
TEST_F(InfoExportLaufTest, AClassesOnlySiteOfTwoClasses)
{
    m_Schule.k2a->m_nFlags1 |= CElement::kNichtDrucken;
    CInfoExport export_(&profil, 0);
    export_.m_strVorlagenOrdner = InfoVorlagenOrdner();
    ASSERT_EQ(export_.ExportStatisch(ordner.string(), testenv::Datum(20240909), testenv::Datum(20240913)), 0);
    m_Schule.k2a->m_nFlags1 &= static_cast<std::uint8_t>(~CElement::kNichtDrucken);
    std::vector<std::string> dateien;
    for (const fs::directory_entry& eintrag : fs::recursive_directory_iterator(ordner))
        if (eintrag.is_regular_file() && eintrag.path().parent_path().filename() != "frames")
            dateien.push_back(fs::relative(eintrag.path(), ordner).generic_string());
    std::sort(dateien.begin(), dateien.end());
    EXPECT_EQ(dateien, (std::vector<std::string>{"37/c/c00001.htm", "37/c/c00002.htm", "default.htm",
                                                  "horixinfo.css", "welcome.htm"}));
    for (const char* datei : {"navbar.htm", "title.htm", "logo.htm", "fuss.htm", "kvlogo.gif"})
        EXPECT_TRUE(fs::exists(ordner / "frames" / datei)) << datei;
    const std::string navigation = LaufLesen(ordner / "frames" / "navbar.htm");
    for (const char* zeile : {" var classes = [\"1a\",\"1b\"];\n", " var flcl = 1;", " var flte = 1;"})
        EXPECT_NE(navigation.find(zeile), std::string::npos) << zeile;
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

// A template that is missing or a target that cannot be made is reported
// with its message, and the run goes on.
TEST_F(InfoExportLaufTest, FailingTemplatesAndTargetsAreReported)
{
    std::ofstream(vorlagen / "welcome.thtm") << "<html></html>\n";
    std::ofstream(vorlagen / "logo.thtm") << "<html></html>\n";
    std::ofstream(vorlagen / "fuss.thtm") << "<html></html>\n";
    std::ofstream(vorlagen / "kvlogo.gif") << "GIF89a";
    std::ofstream(vorlagen / "horixinfo.css") << "body {}\n";
    // No title template; a folder where the start page belongs.
    fs::create_directories(ordner / "default.htm");
    CInfoExport export_(&profil, 0);
    ASSERT_EQ(Lauf(export_, 20240909, 20240913), 0) << export_.GetFehlertext();
    const std::string vorlage = vorlagen.string() + "/";
    std::vector<std::string> texte;
    // A text box starts its text on a line of its own.
    for (const MeldungBox& box : testenv::Meldungen().boxes) texte.push_back(box.text.substr(1));
    EXPECT_EQ(texte,
              (std::vector<std::string>{"Die Datei " + (ordner / "default.htm").string() + " kann nicht erzeugt werden !",
                                        "Die Datei " + vorlage + "title.thtm wurde nicht gefunden !"}));
    EXPECT_TRUE(fs::exists(ordner / "37/c/c00003.htm"));

    // Without the welcome template its own message.
    fs::remove(vorlagen / "welcome.thtm");
    testenv::Meldungen().Clear();
    CInfoExport zweiter(&profil, 0);
    ASSERT_EQ(Lauf(zweiter, 20240909, 20240913), 0);
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(testenv::Meldungen().boxes.front().text,
              "\nDas Templatefile " + vorlage + "welcome.thtm kann nicht geöffnet werden !");
}

TEST_F(InfoExportLaufTest, TheTimetableWriterGivesModeAndPlanningDayBack)
{
    struct Fall {
        bool vertretung;
        int flags;
        bool waehrend;
    } faelle[] = {
        {false, 0, true},
        {false, CInfoStpAusgabe::kOhneVertretungen, false},
        {true, 0, true},
        {true, CInfoStpAusgabe::kOhneVertretungen, true},
    };
    for (const Fall& fall : faelle) {
        TheVtrEinstellungen().m_bVertretungsModus = fall.vertretung;
        SetKalenderTag(testenv::Datum(20241007));
        {
            CInfoStpAusgabe seiten;
            TheInfoAusgabe().SetZiel(&seiten);
            seiten.Begin(fall.flags);
            EXPECT_EQ(TheVtrEinstellungen().m_bVertretungsModus, fall.waehrend);
            seiten.SetFormat(m_Klassen, ordner.string(), testenv::Datum(20240909), 0, 0);
            EXPECT_EQ(GetKalenderTag().GetYmd(), 20240909);
            // Two elements: two pages, numbered one after the other; the
            // format's print list holds the element being written.
            EXPECT_EQ(seiten.WriteElement(*m_Schule.k1a, "a.htm"), 0);
            const int nummer = seiten.GetSeitenNummer();
            EXPECT_EQ(seiten.WriteElement(*m_Schule.k2a, "b.htm"), 0);
            EXPECT_EQ(seiten.GetSeitenNummer(), nummer + 1);
            ASSERT_NE(m_Klassen.m_pDruckListe, nullptr);
            EXPECT_EQ(m_Klassen.m_pDruckListe->m_apElemente, std::vector<CElement*>{m_Schule.k2a});
            seiten.EndFormat();
            seiten.End();
            TheInfoAusgabe().SetZiel(nullptr);
        }
        EXPECT_EQ(TheVtrEinstellungen().m_bVertretungsModus, fall.vertretung);
        EXPECT_EQ(GetKalenderTag().GetYmd(), 20241007);
        EXPECT_NE(LaufLesen(ordner / "b.htm").find("2a"), std::string::npos);
        // The format leaves the run as it came.
        EXPECT_EQ(m_Klassen.m_nVonTag, testenv::Datum(20240902).GetTag());
    }
    TheVtrEinstellungen().m_bVertretungsModus = false;
}

// A timetable page's table takes the format's HTML values and the user's
// table attributes; without line wrap the cells keep to one line.
TEST_F(InfoExportLaufTest, TimetablePagesTakeTheFormatsHtmlValues)
{
    struct Fall {
        CStpHtml werte;
        std::string attribute;
        std::vector<std::string> drin;
        std::vector<std::string> nicht;
    } faelle[] = {
        {{77, 3, 55, 33, 0, 1, 1, 1},
         "",
         {" width=\"77\"", " height=\"33\"", " width=\"55\"", " align=right", "<TABLE border=\"3\""},
         {"nowrap=1", "width=\"100%\""}},
        {{0, 0, 0, 0, 1, 1, 0, 0},
         "border=0 class=\"stp\"",
         {"nowrap=1", "<TABLE border=0 class=\"stp\">", "<TABLE width=\"100%\">"},
         {" height=\""}},
    };
    // A placed lesson gives the class a content cell with text.
    koppschule::Platziere(koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}), 0, 2);
    for (const Fall& fall : faelle) {
        m_Klassen.m_Html = fall.werte;
        TheInfoEinstellungen().m_strTabellenAttribute = fall.attribute;
        CInfoStpAusgabe seiten;
        TheInfoAusgabe().SetZiel(&seiten);
        seiten.Begin(CInfoStpAusgabe::kOhneVertretungen);
        seiten.SetFormat(m_Klassen, ordner.string(), testenv::Datum(20240909), 0, 0);
        EXPECT_EQ(seiten.WriteElement(*m_Schule.k1a, "a.htm"), 0);
        seiten.EndFormat();
        seiten.End();
        TheInfoAusgabe().SetZiel(nullptr);
        const std::string seite = LaufLesen(ordner / "a.htm");
        for (const std::string& text : fall.drin) EXPECT_NE(seite.find(text), std::string::npos) << text;
        for (const std::string& text : fall.nicht) EXPECT_EQ(seite.find(text), std::string::npos) << text;
    }
}

// A format showing the whole week takes the periods of a time grid changed
// since reading for the run, and leaves it as it came.
TEST_F(InfoExportLaufTest, AWholeWeekFormatFollowsAChangedGridForTheRun)
{
    CZeitraster& raster = TheZeitraster();
    const int geladen = raster.m_nStundenGeladen;
    raster.m_nStundenGeladen = raster.GetStunden() + 5;
    m_Klassen.SetFlag(CStp::kZeitrasterBereich, true);
    m_Klassen.m_nErsteWochenStunde = 3;
    m_Klassen.m_nLetzteWochenStunde = 4;
    {
        CInfoStpAusgabe seiten;
        TheInfoAusgabe().SetZiel(&seiten);
        seiten.Begin(CInfoStpAusgabe::kOhneVertretungen);
        seiten.SetFormat(m_Klassen, ordner.string(), testenv::Datum(20240909), 0, 0);
        EXPECT_EQ(m_Klassen.m_nErsteWochenStunde, 1);
        EXPECT_EQ(m_Klassen.m_nLetzteWochenStunde, raster.GetStunden());
        EXPECT_EQ(m_Klassen.m_nLetztePeriode, raster.m_nStundenProTag);
        seiten.EndFormat();
        seiten.End();
        TheInfoAusgabe().SetZiel(nullptr);
    }
    raster.m_nStundenGeladen = geladen;
    EXPECT_EQ(m_Klassen.m_nErsteWochenStunde, 3);
    EXPECT_EQ(m_Klassen.m_nLetzteWochenStunde, 4);
}

TEST_F(InfoExportLaufTest, ARoomClosedInEverySlotGetsNoPage)
{
    profil.m_abArten[static_cast<std::size_t>(EInfoArt::Klassen)] = 0;
    profil.m_abArten[static_cast<std::size_t>(EInfoArt::Raeume)] = 1;
    CStp raeume('R', 1);
    StpDruckFormat(raeume);
    profil.m_apFormate[static_cast<std::size_t>(EInfoFormat::Raum)] = &raeume;
    CZeitwunschArray& wunsch = m_Schule.r102->m_Zeitwunsch;
    wunsch.Clear();
    for (int position = 1; position < wunsch.GetSize(); ++position) wunsch.Set(position, CZeitwunschArray::kGesperrt);
    // One slot open: the room keeps its page.
    m_Schule.turnhalle->m_Zeitwunsch = wunsch;
    m_Schule.turnhalle->m_Zeitwunsch.Set(1, 0);
    CInfoExport export_(&profil, 0);
    ASSERT_EQ(Lauf(export_, 20240909, 20240913), 0) << export_.GetFehlertext();
    const std::string navigation = LaufLesen(ordner / "frames" / "navbar.htm");
    EXPECT_NE(navigation.find(" var rooms = [\"R101\",\"Turnhalle\""), std::string::npos) << navigation;
    EXPECT_EQ(navigation.find("R102"), std::string::npos);
    EXPECT_TRUE(fs::exists(ordner / "37/r/r00002.htm"));
    wunsch.Empty();
    m_Schule.turnhalle->m_Zeitwunsch.Empty();
}

TEST_F(InfoExportLaufTest, PeriodsModeWritesOneFolderPerPeriod)
{
    CPeriodenVerw& verw = ThePeriodenVerw();
    const int grenzen[][2] = {{20240902, 20241031}, {20241104, 20250131}, {20250203, 20250630}};
    for (const auto& grenze : grenzen) {
        auto periode = std::make_unique<CPeriode>();
        periode->m_strName = "P" + std::to_string(verw.m_apPerioden.size() + 1);
        periode->m_Von = testenv::Datum(grenze[0]);
        periode->m_Bis = testenv::Datum(grenze[1]);
        verw.m_apPerioden.push_back(std::move(periode));
    }
    SetPeriodenZahl(3);
    profil.m_bPerioden = 1;
    std::ofstream(vorlagen / "navbar01.thtm") << "@@W\n";
    CInfoExport export_(&profil, 0);
    const int ergebnis = Lauf(export_, 20240909, 20240913);
    verw.DeleteAll();
    SetPeriodenZahl(1);
    ASSERT_EQ(ergebnis, 0) << export_.GetFehlertext();
    for (const char* seite : {"01/c/c00001.htm", "02/c/c00003.htm", "03/c/c00002.htm"})
        EXPECT_TRUE(fs::exists(ordner / seite)) << seite;
    EXPECT_FALSE(fs::exists(ordner / "37"));
    EXPECT_EQ(LaufLesen(ordner / "frames" / "navbar.htm"),
              "<option value=\"01\">2.9. - 31.10.</option>\n<option value=\"02\">4.11. - 31.1.</option>\n"
              "<option value=\"03\">3.2. - 30.6.</option>\n");
}

namespace {

// The site's substitution lists of classes: a class substitution mask and a
// substitution of 1a in week 37.
class InfoExportVtrTest : public InfoExportLaufTest {
protected:
    void SetUp() override
    {
        InfoExportLaufTest::SetUp();
        TheAnsichtenVerw().DeleteAll();
        TheTavero().DeleteAll();
        maske = &TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('K', masktyp::kVt));
        maske->SetDefaultFelder(1);
        maske->SetOption(CMaskeVtr::kOptVertretungen, true);
        maske->m_strName = "Vertretungen";
        CVertretung& vtr = TheTavero().NeueVertretung(testenv::Datum(20240910), 2);
        vtr.Setze(CVertretung::kNeu, false);
        vtr.Setze(CVertretung::kVertretung, true);
        vtr.m_nUntNr = 7;
        vtr.m_pLehrer = m_Schule.hugo;
        vtr.m_pVertreter = m_Schule.maier;
        vtr.m_apKlassen = {m_Schule.k1a};
        vtr.m_apVtrKlassen = {m_Schule.k1a};
        profil.m_bVtrKlassen = 1;
        profil.m_bVtrAlleKlassen = 1;
        profil.m_bVtrJeKlasse = 1;
        profil.m_bVtrTagesansicht = 0;
        profil.m_apFormate[static_cast<std::size_t>(EInfoFormat::VtrKlasse)] = maske;
    }
    void TearDown() override
    {
        TheTavero().DeleteAll();
        TheAnsichtenVerw().DeleteAll();
        InfoExportLaufTest::TearDown();
    }
    std::string Zellen(const std::string& seite)
    {
        std::string text;
        for (const std::string& zelle : HtmlLesen(LaufLesen(ordner / seite)).ZellTexte()) text += zelle + "|";
        return text;
    }

    CMask0* maske = nullptr;
};

// The whole list, the page of the class with substitutions and warning
// pages for the others; the navigation knows both kinds of list.
TEST_F(InfoExportVtrTest, ClassListsWithWarningPagesForClassesWithout)
{
    CInfoExport export_(&profil, 0);
    ASSERT_EQ(Lauf(export_, 20240909, 20240913), 0) << export_.GetFehlertext();
    EXPECT_NE(Zellen("37/w/w00000.htm").find("|1a|"), std::string::npos);
    EXPECT_EQ(HtmlLesen(LaufLesen(ordner / "37/w/w00001.htm")).Texte("h2"), std::vector<std::string>{"Klasse 1a"});
    for (const auto& [seite, klasse] : {std::pair{"37/w/w00002.htm", "1b"}, std::pair{"37/w/w00003.htm", "2a"}}) {
        const GeleseneHtmlSeite warnung = HtmlLesen(LaufLesen(ordner / seite));
        EXPECT_EQ(warnung.Texte("h4"), std::vector<std::string>{std::string("Für ") + klasse +
                                                                 " gibt es für den Zeitraum 9.9. - 15.9. keine "
                                                                 "Vertretungsdaten."})
            << seite;
    }
    EXPECT_FALSE(fs::exists(ordner / "37/w/w00004.htm"));
    EXPECT_NE(LaufLesen(ordner / "frames" / "navbar.htm").find(" var flcl = 3;"), std::string::npos);
}

// Day view: every class has its page, sections per day; without week
// folders on top the list kind's folder comes first.
TEST_F(InfoExportVtrTest, DayViewGivesEveryClassItsPage)
{
    profil.m_bVtrTagesansicht = 1;
    profil.m_bVtrAlleKlassen = 0;
    profil.m_bWochenOben = 0;
    CInfoExport export_(&profil, 0);
    ASSERT_EQ(Lauf(export_, 20240909, 20240913), 0) << export_.GetFehlertext();
    EXPECT_FALSE(fs::exists(ordner / "w/37/w00000.htm"));
    EXPECT_NE(Zellen("w/37/w00001.htm").find("|Maier|"), std::string::npos);
    EXPECT_EQ(HtmlLesen(LaufLesen(ordner / "w/37/w00003.htm")).Texte("h2"), std::vector<std::string>{"Klasse 2a"});
    // The mask manager's element selection is as before.
    EXPECT_TRUE(TheAnsichtenVerw().m_ElementAuswahl.m_apElemente.empty());
}

// Lists only with substitution data: not in periods mode, not in database
// mode outside substitution planning.
TEST_F(InfoExportVtrTest, ListsOnlyWithSubstitutionData)
{
    {
        DatenbankRecorder datenbank;
        TheDaten().SetModus(0);
        ASSERT_EQ(TheDaten().GetModusZeichen(), 'M');
        CInfoExport ohne(&profil, 0);
        ASSERT_EQ(Lauf(ohne, 20240909, 20240913), 0);
        EXPECT_FALSE(fs::exists(ordner / "37/w"));
        TheVtrEinstellungen().m_bVertretungsModus = true;
        CInfoExport mit(&profil, 0);
        ASSERT_EQ(Lauf(mit, 20240909, 20240913), 0);
        TheVtrEinstellungen().m_bVertretungsModus = false;
        EXPECT_TRUE(fs::exists(ordner / "37/w/w00000.htm"));
    }
    TheDaten().SetModus(0);

    CPeriodenVerw& verw = ThePeriodenVerw();
    for (const auto& [von, bis] : {std::pair{20240902, 20250131}, std::pair{20250203, 20250630}}) {
        auto periode = std::make_unique<CPeriode>();
        periode->m_Von = testenv::Datum(von);
        periode->m_Bis = testenv::Datum(bis);
        verw.m_apPerioden.push_back(std::move(periode));
    }
    SetPeriodenZahl(2);
    profil.m_bPerioden = 1;
    CInfoExport perioden(&profil, 0);
    const int ergebnis = Lauf(perioden, 20240909, 20240913);
    verw.DeleteAll();
    SetPeriodenZahl(1);
    ASSERT_EQ(ergebnis, 0) << perioden.GetFehlertext();
    EXPECT_TRUE(fs::exists(ordner / "01/c/c00001.htm"));
    EXPECT_FALSE(fs::exists(ordner / "01/w"));
}

// A list format that does not list classes or teachers refuses the run.
TEST_F(InfoExportVtrTest, ASubstitutionFormatOfAnotherKindIsRefused)
{
    CMask0& raeume = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('R', masktyp::kVt));
    raeume.SetDefaultFelder(1);
    for (const auto& feld : raeume.GetFelder()) feld->m_nSortNr = 0;
    raeume.m_strName = "Raumvertretungen";
    profil.m_apFormate[static_cast<std::size_t>(EInfoFormat::VtrKlasse)] = &raeume;
    CInfoExport export_(&profil, 0);
    EXPECT_EQ(Lauf(export_, 20240909, 20240913), -1);
    EXPECT_EQ(export_.GetFehlertext(),
              "Das Format Raumvertretungen kann wegen der gewählten Art nicht für die Infoausgabe verwendet werden.");
    EXPECT_TRUE(fs::is_empty(ordner));
}

}  // namespace
