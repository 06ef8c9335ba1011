// The substitution monitor chain of a profile: template choice, pages of
// the school days with appended information pages, the text variant and
// the department join.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../base/einstellungstest.h"
#include "base/dateiablage.h"
#include "base/happ.h"
#include "calendar/kalender.h"
#include "model/infoeinstellungen.h"
#include "publishing/infoausgabe.h"
#include "publishing/infohtmldienste.h"
#include "publishing/monitor_export.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "support/dateitext.h"
#include "support/schuljahrschule.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske_vtr.h"

namespace fs = std::filesystem;

namespace {

// The address the page turns to.
std::string NaechsteSeite(const fs::path& pfad)
{
    const std::string text = DateiText(pfad);
    const std::size_t url = text.find("URL=");
    return url == std::string::npos ? std::string() : text.substr(url + 4, 13);
}

const char* const kVorlage = "<html><head><title>Monitor</title></head>\n<body>\n@@SUBST\n</body></html>\n";

class MonitorExportTest : public SchuljahrSchulTest {
protected:
    void SetUp() override
    {
        SchuljahrSchulTest::SetUp();
        basis = testenv::FreshDir("monitor_export");
        app = std::make_unique<CHApp>(einstellungstest::Plattform(basis));
        app->SetupSettingsStores(std::nullopt);
        vorlagen = basis / "vorlagen";
        fs::create_directories(vorlagen);
        app->WriteSettingString("Info", "htmlpath", vorlagen.string() + "/", 1);
        app->WriteSettingInt("Info", "poweredby", 0, 1);
        ausgabe = basis / "aus";
        fs::create_directories(ausgabe);
        testenv::SetZeitraster(5, 6);
        TheKalender().Build();
        TheAnsichtenVerw().DeleteAll();
        TheTavero().DeleteAll();
        m_pVorher = SetListeHtmlDienste(&m_Dienste);
        CMask0& maske = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('K', masktyp::kVt));
        maske.SetDefaultFelder(1);
        maske.SetOption(CMaskeVtr::kOptVertretungen, true);
        maske.m_strName = "Klassenvertretungen";
        profil.m_pFormat = &maske;
        profil.m_nZeilen = 40;
        profil.m_nRefresh = 9;
        profil.m_strName = "Halle";
        DateiSchreiben(vorlagen / "subst_monitor.thtm", kVorlage);
    }
    void TearDown() override
    {
        TheInfoAusgabe().Reset();
        SetListeHtmlDienste(m_pVorher);
        TheTavero().DeleteAll();
        TheAnsichtenVerw().DeleteAll();
        TheKalender().DeleteTage();
        testenv::SetZeitraster(0, 0);
        app.reset();
        SchuljahrSchulTest::TearDown();
    }
    void Vtr(int ymd, int stunde)
    {
        CVertretung& vtr = TheTavero().NeueVertretung(testenv::Datum(ymd), stunde);
        vtr.Setze(CVertretung::kNeu, false);
        vtr.Setze(CVertretung::kVertretung, true);
        vtr.m_nUntNr = 7;
        vtr.m_pLehrer = m_Schule.hugo;
        vtr.m_pVertreter = m_Schule.maier;
        vtr.m_pFach = m_Schule.de;
        vtr.m_apKlassen = {m_Schule.k1a};
        vtr.m_apVtrKlassen = {m_Schule.k1a};
    }
    fs::path Seite(int n) const
    {
        char name[32];
        std::snprintf(name, sizeof name, "subst_%03d.htm", n);
        return ausgabe / name;
    }
    int Export(int von, int bis, int leeren = 0)
    {
        CVtrMonitorExport lauf(profil, leeren);
        const int ergebnis = lauf.ExportVtrMonitor(ausgabe.string() + "/", testenv::Datum(von), testenv::Datum(bis));
        fehler = lauf.GetFehlertext();
        return ergebnis;
    }

    fs::path basis;
    fs::path vorlagen;
    fs::path ausgabe;
    std::unique_ptr<CHApp> app;
    CInfoHtmlDienste m_Dienste;
    IListeHtmlDienste* m_pVorher = nullptr;
    CInfoMonitorSettings profil;
    std::string fehler;
};

// A week of five school days with two information pages: pages 1-5 for the
// days, 6 and 7 the information pages, 7 turning back to 1; a missing
// number ends the information pages.
TEST_F(MonitorExportTest, DaysThenInformationPagesCloseTheChain)
{
    Vtr(20240910, 2);
    DateiSchreiben(vorlagen / "info_monitor_01.htm", "<html><head><title>A</title></head>\r\n<body>Mensa</body>\n");
    DateiSchreiben(vorlagen / "info_monitor_02.htm", "<html>\n<head></head><body>Sport</body>\n");
    DateiSchreiben(vorlagen / "info_monitor_04.htm", "<html><head></head><body>nie</body>\n");
    ASSERT_EQ(Export(20240909, 20240915), 0) << fehler;
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(NaechsteSeite(Seite(n)), "subst_00" + std::to_string(n + 1) + ".htm") << n;
    EXPECT_EQ(NaechsteSeite(Seite(7)), "subst_001.htm");
    EXPECT_FALSE(fs::exists(Seite(8)));
    EXPECT_EQ(DateiText(Seite(6)),
              "<html><head><title>A</title>\n<meta http-equiv=\"refresh\" content=\"9; URL=subst_007.htm\">"
              "</head>\n<body>Mensa</body>\n");
    EXPECT_NE(DateiText(Seite(2)).find("1a"), std::string::npos);

    // Without information pages the last school day's page closes the
    // chain, also when the to date is a Sunday.
    fs::remove(vorlagen / "info_monitor_01.htm");
    fs::remove(vorlagen / "info_monitor_02.htm");
    ASSERT_EQ(Export(20240909, 20240915, 1), 0) << fehler;
    EXPECT_EQ(NaechsteSeite(Seite(4)), "subst_005.htm");
    EXPECT_EQ(NaechsteSeite(Seite(5)), "subst_001.htm");
    EXPECT_FALSE(fs::exists(Seite(6)));
}

// The profile's own template when it exists and its name stays inside the
// template folder; else the common one.
TEST_F(MonitorExportTest, TemplateByProfileName)
{
    DateiSchreiben(vorlagen / "Aushang.thtm", kVorlage);
    struct Fall {
        const char* name;
        const char* datei;
    } faelle[] = {
        {"Aushang", "Aushang.thtm"},
        {"Halle", "subst_monitor.thtm"},
        {"../vorlagen/Aushang", "subst_monitor.thtm"},
        {"x/Aushang", "subst_monitor.thtm"},
        {"", "subst_monitor.thtm"},
    };
    for (const Fall& fall : faelle) {
        profil.m_strName = fall.name;
        const CVtrMonitorExport lauf(profil, 0);
        EXPECT_EQ(fs::path(lauf.VorlagenDatei()).filename().string(), fall.datei) << fall.name;
    }
}

// A bad template or no format: the error text and code, and the old pages
// stay even with the clear flag.
TEST_F(MonitorExportTest, FailuresLeaveTheOldPages)
{
    DateiSchreiben(Seite(1), "alt");
    DateiSchreiben(vorlagen / "subst_monitor.thtm", "<html></head>\n@@SUBST\n@@SUBST\n");
    EXPECT_EQ(Export(20240909, 20240910, 1), -102);
    EXPECT_EQ(fehler, "Das Templatefile " + vorlagen.string() + "/subst_monitor.thtm hat ein falsches Format !");
    fs::remove(vorlagen / "subst_monitor.thtm");
    EXPECT_EQ(Export(20240909, 20240910, 1), -101);
    EXPECT_NE(fehler.find("kann nicht geöffnet werden"), std::string::npos);
    profil.m_pFormat = nullptr;
    EXPECT_EQ(Export(20240909, 20240910, 1), -1);
    EXPECT_EQ(fehler, "MskVtrMonitor is missing !");
    EXPECT_EQ(DateiText(Seite(1)), "alt");
}

// A page that cannot be written is a failure with its name, not success.
TEST_F(MonitorExportTest, UnwritablePageIsAFailure)
{
    fs::create_directories(Seite(1));  // a folder where the page goes
    EXPECT_EQ(Export(20240909, 20240910), CVtrMonitorExport::kSeiteFehlt);
    EXPECT_NE(fehler.find("subst_001.htm kann nicht erzeugt werden"), std::string::npos) << fehler;
}

// A from date before the school year starts the run on its first day.
TEST_F(MonitorExportTest, FromDateOutsideTheSchoolYearIsTheFirstDay)
{
    CVtrMonitorExport lauf(profil, 0);
    ASSERT_EQ(lauf.ExportVtrMonitor(ausgabe.string(), testenv::Datum(20240801), testenv::Datum(20240903)), 0);
    EXPECT_EQ(lauf.m_VonDatum.GetYmd(), 20240902);
    EXPECT_EQ(NaechsteSeite(Seite(2)), "subst_001.htm");
}

TEST_F(MonitorExportTest, TextVariantWritesTheRange)
{
    Vtr(20240910, 2);
    Vtr(20240918, 3);
    CVtrMonitorExport lauf(profil, 0);
    ASSERT_EQ(lauf.ExportVtrText(ausgabe.string() + "\\", testenv::Datum(20240909), testenv::Datum(20240913)), 0);
    const std::string text = DateiText(ausgabe / "substitution.txt");
    int zeilen = 0;
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);) zeilen += zeile.rfind("VTD\t", 0) == 0 ? 1 : 0;
    EXPECT_EQ(zeilen, 1) << text;
    EXPECT_EQ(CVtrMonitorExport(profil, 0).ExportVtrText((basis / "fehlt").string(), testenv::Datum(20240909),
                                                        testenv::Datum(20240913)),
              -1);
}

// Departments' chains numbered on without gaps; a department without a
// folder, or whose name would leave the storage folder, adds nothing.
TEST_F(MonitorExportTest, JoinNumbersTheDepartmentsChainsOn)
{
    const fs::path ablage = basis / "abteilungen";
    app->WriteSettingString(kAblageSektion, DateiablageSchluessel(kAblageAbteilung), ablage.string(), 1);
    for (const char* name : {"A", "..", "B", "C"}) fixture::NeuesElement('M', name);
    const std::string kopf = "<html><head>\n<meta http-equiv=\"refresh\" content=\"5; URL=subst_002.htm\">\n</head>";
    for (int n = 1; n <= 3; ++n) DateiSchreiben(ablage / "A" / ("subst_00" + std::to_string(n) + ".htm"), kopf + "A\n");
    DateiSchreiben(ablage / "A" / "subst_005.htm", kopf);
    DateiSchreiben(basis / "subst_001.htm", kopf + "Wurzel\n");
    DateiSchreiben(ablage / "C" / "subst_001.htm", kopf + "C\r\n");

    CVtrMonitorExport lauf(profil, 0);
    EXPECT_EQ(lauf.ExportVtrMonitorJoin(ausgabe.string()), 4);
    EXPECT_EQ(DateiText(Seite(3)),
              "<html><head>\n<meta http-equiv=\"refresh\" content=\"5; URL=subst_004.htm\">\n</head>A\n");
    EXPECT_EQ(DateiText(Seite(4)),
              "<html><head>\n<meta http-equiv=\"refresh\" content=\"5; URL=subst_001.htm\">\n</head>C\n");
    EXPECT_FALSE(fs::exists(Seite(5)));
}

}  // namespace
