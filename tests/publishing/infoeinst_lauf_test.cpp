// The rules of the Info settings sheet: start-date choice, export folders,
// the date range of a profile, the profile rows and OK, and the export loop
// of a list page.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../base/einstellungstest.h"
#include "base/happ.h"
#include "base/winstil.h"
#include "calendar/kalender.h"
#include "interfaces/imexordner.h"
#include "model/infoeinstellungen.h"
#include "publishing/infoeinst_lauf.h"
#include "support/schuljahrschule.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"

namespace fs = std::filesystem;

namespace {

class InfoEinstLaufTest : public SchuljahrSchulTest {
protected:
    void SetUp() override
    {
        SchuljahrSchulTest::SetUp();
        testenv::SetZeitraster(5, 6);
        TheKalender().Build();
        basis = testenv::FreshDir("infoeinst_lauf");
        app = std::make_unique<CHApp>(einstellungstest::Plattform(basis));
        app->SetupSettingsStores(std::nullopt);
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        testenv::Meldungen().antwort = IDOK;
        testenv::Meldungen().Clear();
        app.reset();
        TheKalender().DeleteTage();
        testenv::SetZeitraster(0, 0);
        SchuljahrSchulTest::TearDown();
    }
    static int Ymd(const CDatum& datum) { return datum.IsEmpty() ? 0 : datum.GetYmd(); }

    fs::path basis;
    std::unique_ptr<CHApp> app;
};

TEST_F(InfoEinstLaufTest, StartDateChoices)
{
    struct Fall {
        int wahl;
        int letzter;  // yyyymmdd, 0 none
        int heute;
        int erwartet;
    } faelle[] = {
        {CDatumAuswahl::kSchulbeginn, 0, 20241015, 20240902},
        {CDatumAuswahl::kTagesdatum, 0, 20241015, 20241015},
        {CDatumAuswahl::kTagesdatum, 0, 20230815, 20250815},  // before the start month: the following year
        {CDatumAuswahl::kTagesdatum, 0, 20261120, 20241120},
        {CDatumAuswahl::kLetztesDatum, 20250110, 20241015, 20250110},
        {CDatumAuswahl::kLetztesDatum, 0, 20241015, 0},
    };
    for (const Fall& fall : faelle) {
        const int letzter = fall.letzter != 0 ? testenv::Datum(fall.letzter).GetTag() : 0;
        EXPECT_EQ(Ymd(CDatumAuswahl::DatumFuer(fall.wahl, letzter, testenv::Datum(fall.heute))), fall.erwartet)
            << fall.wahl << "/" << fall.heute;
    }

    CDatumAuswahl auswahl;
    auswahl.Init("InfoMonitor");
    EXPECT_EQ(auswahl.m_nWahl, CDatumAuswahl::kSchulbeginn);
    EXPECT_FALSE(auswahl.Waehle(CDatumAuswahl::kSchulbeginn, testenv::Datum(20241015)));  // already chosen
    EXPECT_FALSE(auswahl.Waehle(CDatumAuswahl::kLetztesDatum, testenv::Datum(20241015)));  // no date: picker stays
    EXPECT_EQ(auswahl.m_nWahl, CDatumAuswahl::kLetztesDatum);
    EXPECT_EQ(Ymd(*auswahl.Waehle(CDatumAuswahl::kTagesdatum, testenv::Datum(20241015))), 20241015);
    auswahl.SetLetztesDatum(testenv::Datum(20241111));
    auswahl.Speichern();
    CDatumAuswahl wieder;
    wieder.Init("InfoMonitor");
    EXPECT_EQ(wieder.m_nWahl, CDatumAuswahl::kTagesdatum);
    EXPECT_EQ(wieder.m_nLetzterTag, testenv::Datum(20241111).GetTag());
}

TEST_F(InfoEinstLaufTest, EndDatesOfStaticAndMonitorProfiles)
{
    EXPECT_EQ(StatischEndDatum(testenv::Datum(20240909), 2).GetYmd(), 20240916);
    EXPECT_EQ(StatischEndDatum(testenv::Datum(20240909), 0).GetYmd(), 20250630);  // a Monday
    EXPECT_EQ(StatischEndDatum(testenv::Datum(20250616), 5).GetYmd(), 20250630);
    // School days counted from Friday: Friday, Monday, Tuesday.
    EXPECT_EQ(MonitorEndDatum(testenv::Datum(20240906), 3).GetYmd(), 20240910);
    EXPECT_EQ(MonitorEndDatum(testenv::Datum(20240906), 1).GetYmd(), 20240906);
    EXPECT_EQ(MonitorEndDatum(testenv::Datum(20250627), 7).GetYmd(), 20250630);
}

TEST_F(InfoEinstLaufTest, ProfileRowsAndOk)
{
    EXPECT_EQ(ProfilZeilenName(0, "Alt"), "<nicht definiert>");
    EXPECT_EQ(ProfilZeilenName(1, "Halle"), "Halle");
    EXPECT_EQ(ProfilAktiv(0, true), 0);
    EXPECT_EQ(ProfilAktiv(1, true), 2);
    EXPECT_EQ(ProfilAktiv(2, false), 1);
    EXPECT_TRUE(IstJoinProfil("&JOIN"));
    EXPECT_TRUE(IstJoinProfil("&join"));
    EXPECT_FALSE(IstJoinProfil("join"));
    EXPECT_FALSE(IstJoinProfil("&joint"));

    CInfoStatischSettings statisch;
    StatischProfilOk(statisch, 3);
    EXPECT_EQ(statisch.m_nZustand, 2);
    EXPECT_EQ(statisch.m_strName, "Format 3");
    statisch.m_nZustand = 1;
    StatischProfilOk(statisch, 4);
    EXPECT_EQ(statisch.m_nZustand, 1);
    EXPECT_EQ(statisch.m_strName, "Format 3");

    std::unique_ptr<CMask0> maske = TheAnsichtenVerw().CreateMask0('K', masktyp::kVt);
    maske->m_strName = "Klassen";
    CInfoMonitorSettings monitor;
    monitor.m_pFormat = maske.get();
    MonitorProfilOk(monitor);
    EXPECT_EQ(monitor.m_nZustand, 2);
    EXPECT_EQ(monitor.m_strName, "Klassen");
}

TEST_F(InfoEinstLaufTest, CreatingAFolderUnderAFileFails)
{
    const fs::path datei = basis / "datei";
    std::ofstream(datei) << "x";
    EXPECT_EQ(CreateExportFolder((basis / "neu" / "tief").string()), 1);
    EXPECT_TRUE(fs::is_directory(basis / "neu" / "tief"));
    EXPECT_EQ(CreateExportFolder((basis / "neu").string() + "/"), 1);
    EXPECT_EQ(CreateExportFolder((datei / "unter").string()), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Betriebssystemfehler"), std::string::npos);
}

// Profiles 1, 3, 5 and 6 are active: 1 has no folder (40019), 3 has one, 5's
// is created after the question, 6's is refused. A press during the run
// stops after the current profile.
TEST_F(InfoEinstLaufTest, ExportLoopOverTheActiveProfiles)
{
    std::vector<int> zustand{2, 0, 2, 1, 2, 2, 0, 0};
    std::vector<std::string> ordner(8);
    app->WriteSettingString("InfoMonitor", "ExportPath3", (basis / "drei").string(), 1);
    fs::create_directories(basis / "drei");
    app->WriteSettingString("InfoMonitor", "ExportPath5", (basis / "fuenf").string(), 1);
    ordner[5] = (basis / "sechs").string();
    std::vector<int> exportiert;
    CInfoProfilLauf lauf("InfoMonitor", false);
    testenv::Meldungen().antwort = IDYES;
    const auto zustandVon = [&](int i) { return zustand[static_cast<std::size_t>(i)]; };
    const auto ordnerVon = [&](int i) -> std::string& { return ordner[static_cast<std::size_t>(i)]; };
    const auto exportiere = [&](int i, const CDatum& start) {
        EXPECT_EQ(start.GetYmd(), 20240911);  // the monitor page keeps the day
        exportiert.push_back(i);
        if (i == 4) testenv::Meldungen().antwort = IDNO;
        return 0;
    };
    EXPECT_TRUE(lauf.Exportieren(testenv::Datum(20240911), zustandVon, ordnerVon, exportiere));
    EXPECT_EQ(exportiert, (std::vector<int>{2, 4}));
    EXPECT_TRUE(fs::is_directory(basis / "fuenf"));
    EXPECT_FALSE(fs::exists(basis / "sechs"));
    EXPECT_EQ(ordner[4], (basis / "fuenf").string());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 3U);  // 40019, 40035 yes, 40035 no
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Bitte geben Sie ein Exportverzeichnis an !");

    // Pressed again while profile 3 exports; it fails, so the sheet stays.
    exportiert.clear();
    CInfoProfilLauf statisch("InfoHtml", true);
    const auto abbrechen = [&](int i, const CDatum& start) {
        EXPECT_EQ(start.GetYmd(), 20240909);
        exportiert.push_back(i);
        EXPECT_FALSE(statisch.Exportieren(start, zustandVon, ordnerVon, exportiere));
        return -1;
    };
    zustand[0] = 1;
    EXPECT_FALSE(statisch.Exportieren(testenv::Datum(20240911), zustandVon, ordnerVon, abbrechen));
    EXPECT_EQ(exportiert, (std::vector<int>{2}));
    EXPECT_FALSE(statisch.Laeuft());

    // A start outside the school year: message 18, nothing exported.
    testenv::Meldungen().Clear();
    EXPECT_FALSE(statisch.Exportieren(testenv::Datum(20250701), zustandVon, ordnerVon, abbrechen));
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
}

}  // namespace
