// The Info display started from the command line on a copy of the demo
// school: the screen set, no menu bar, no backups, the file's time in the
// status bar, the reload after the file's time changed and the restored set.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/anwendung.h"
#include "app/ui/anwendung.h"
#include "app/ui/mainframe.h"
#include "document/ui/toolbarex.h"
#include "base/happ.h"
#include "base/inidatei.h"
#include "document/bildschirmsatz.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "publishing/infoanzeige_modus.h"
#include "substitution/tavero.h"
#include "support/anwendung_testplattform.h"
#include "support/testenv.h"
#include "support/ui/programmstart.h"

namespace fs = std::filesystem;

namespace {

class InfoModusStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner = testenv::FreshDir("infomodus_start");
        plattform = AnwendungTestPlattform(ordner);
        schule = ordner / "demo.kvn";
        fs::copy_file(testenv::DemoDatei(), schule);
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        TheFensterFenGru().Reset();
        testenv::Meldungen().Clear();
    }

    static std::int64_t DateiZeit(const fs::path& pfad)
    {
        const auto zeit = std::chrono::file_clock::to_sys(fs::last_write_time(pfad));
        return std::chrono::duration_cast<std::chrono::seconds>(zeit.time_since_epoch()).count();
    }

    fs::path ordner;
    fs::path schule;
    CPlattformAngaben plattform;
};

TEST_F(InfoModusStartTest, TheSetShowsWithoutMenuAndBackupsAndAChangedFileIsReadAgain)
{
    CIniDatei(plattform.konfigOrdner / "horix.ini").WriteInt("info", "ReloadTime", 3);
    CProgrammTestStart start(plattform, {schule.string() + ",info2 SESSION=Halle"});
    ASSERT_TRUE(start.anwendung.InitInstance(start.ui));
    CMainFrame& frame = *start.ui.Hauptfenster();
    ASSERT_TRUE(start.anwendung.IsInfoModus());
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(start.anwendung.InfoModusZustand().Abschnitt(), "Info2");
    EXPECT_TRUE(frame.menuBar()->isHidden());
    EXPECT_TRUE(frame.windowTitle().startsWith(QStringLiteral("Halle ")));

    CHDoc* doc = CHDoc::GetAktuell();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetPathName(), schule);
    EXPECT_TRUE(doc->IsOhneSicherung());
    EXPECT_EQ(doc->GetSicherungsIntervall(), 0);
    EXPECT_EQ(doc->GetSicherungsGenerationen(), 0);
    EXPECT_FALSE(start.ui.SicherungsTimer().IsAktiv());
    EXPECT_EQ(start.ui.InfoTimerIntervall(), 3000);
    ASSERT_NE(TheFensterFenGru().GetAktuelleGruppe(), nullptr);
    EXPECT_EQ(TheFensterFenGru().GetAktuelleGruppe()->m_strName, "Info2");
    // The default group shows the class master-data mask and the class
    // timetable.
    QStringList titel;
    for (const QMdiSubWindow* rahmen : frame.MdiArea()->subWindowList()) {
        titel.push_back(rahmen->windowTitle());
        // The mask stands first in the cascade, as tall as the group says.
        if (!rahmen->windowTitle().contains(QStringLiteral("Kla-B"))) continue;
        EXPECT_EQ(rahmen->pos(), QPoint(10, 10));
        EXPECT_EQ(rahmen->height(), 600);
    }
    ASSERT_EQ(titel.size(), 2) << titel.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(titel.filter(QStringLiteral("Kla-B")).size(), 1) << titel.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(titel.filter(QStringLiteral("Stundenplan")).size(), 1) << titel.join(QLatin1Char('|')).toStdString();
    // The file's time instead of the period.
    const std::string zeit = CInfoModus::ZeitText(DateiZeit(schule));
    EXPECT_EQ(frame.StatusPane(30083)->text().toStdString(), zeit);

    // An unchanged file stays open.
    EXPECT_FALSE(start.anwendung.InfoModusPruefen());
    EXPECT_EQ(CHDoc::GetAktuell(), doc);

    // Another user saved the file: it is closed and opened again, once.
    fs::last_write_time(schule, fs::last_write_time(schule) + std::chrono::minutes(2));
    EXPECT_TRUE(start.anwendung.InfoModusPruefen());
    EXPECT_EQ(start.ui.InfoTimerIntervall(), 3000);  // started again
    CHDoc* wieder = CHDoc::GetAktuell();
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(wieder->GetPathName(), schule);
    EXPECT_TRUE(wieder->IsOhneSicherung());
    EXPECT_TRUE(start.anwendung.IsInfoModus());
    EXPECT_FALSE(start.anwendung.InfoModusPruefen());
    frame.StatusleisteAktualisieren();
    EXPECT_EQ(frame.StatusPane(30083)->text().toStdString(), CInfoModus::ZeitText(DateiZeit(schule)));

    // A file caught while being written cannot be read: the display waits
    // for the next save and opens it then.
    const auto spaeter = fs::last_write_time(schule) + std::chrono::minutes(4);
    fs::copy_file(schule, ordner / "gut.kvn");
    { std::ofstream(schule, std::ios::trunc) << "halb"; }
    fs::last_write_time(schule, spaeter);
    testenv::Meldungen().Clear();
    EXPECT_TRUE(start.anwendung.InfoModusPruefen());
    EXPECT_TRUE(CHDoc::GetAktuell() == nullptr || CHDoc::GetAktuell()->GetPathName() != schule);
    EXPECT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(start.ui.InfoTimerIntervall(), 3000);
    EXPECT_FALSE(start.anwendung.InfoModusPruefen());  // unchanged since
    fs::copy_file(ordner / "gut.kvn", schule, fs::copy_options::overwrite_existing);
    fs::last_write_time(schule, spaeter + std::chrono::minutes(1));
    EXPECT_TRUE(start.anwendung.InfoModusPruefen());
    ASSERT_NE(CHDoc::GetAktuell(), nullptr);
    EXPECT_EQ(CHDoc::GetAktuell()->GetPathName(), schule);
    EXPECT_TRUE(start.anwendung.IsInfoModus());

    // A moved file is tried again at the next tick; nothing is reloaded.
    fs::rename(schule, ordner / "weg.kvn");
    EXPECT_FALSE(start.anwendung.InfoModusPruefen());
    fs::rename(ordner / "weg.kvn", schule);

    // The Info bar's button brings the set back after another group was
    // shown.
    TheFensterFenGru().Anzeigen("Stundenplan");
    frame.LeistenAktualisieren();  // as the bars' timer does
    ASSERT_NE(frame.Leiste(0), nullptr);
    QAction* zuruecksetzen = frame.Leiste(0)->ButtonAktion(CMainFrame::kInfoBildschirm);
    ASSERT_NE(zuruecksetzen, nullptr);
    EXPECT_EQ(zuruecksetzen->toolTip(), QStringLiteral("Bildschirm aktualisieren"));
    EXPECT_TRUE(zuruecksetzen->isEnabled());
    zuruecksetzen->trigger();
    EXPECT_EQ(TheFensterFenGru().GetAktuelleGruppe()->m_strName, "Info2");

    // A set kept only for substitution planning brings that working mode.
    TheFensterFenGru().FindSet("InfoV", {}, 0)->m_cModus = 'V';
    start.anwendung.InfoModusZustand().Einrichten(true, "InfoV", {});
    start.ui.InfoModusStarten();
    EXPECT_EQ(TheDaten().GetModusZeichen(), 'V');
    EXPECT_EQ(TheFensterFenGru().GetAktuelleGruppe()->m_strName, "InfoV");
    TheTavero().SetVtrModus(false);
    start.anwendung.ExitInstance(start.ui);
}

TEST_F(InfoModusStartTest, AMissingSetIsNamedAndTheFileStaysOpenAsUsual)
{
    CProgrammTestStart start(plattform, {schule.string() + ",INFOz"});
    ASSERT_TRUE(start.anwendung.InitInstance(start.ui));
    CMainFrame& frame = *start.ui.Hauptfenster();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Name nicht vorhanden\nFenstergruppe: InfoZ");
    EXPECT_FALSE(start.anwendung.IsInfoModus());
    EXPECT_EQ(TheFensterFenGru().FindSet("InfoZ", {}, CFensterFenGru::kNichtAnlegen), nullptr);
    ASSERT_NE(CHDoc::GetAktuell(), nullptr);
    EXPECT_FALSE(CHDoc::GetAktuell()->IsOhneSicherung());
    EXPECT_EQ(start.ui.InfoTimerIntervall(), 0);
    EXPECT_FALSE(frame.menuBar()->isHidden());
    EXPECT_FALSE(start.anwendung.InfoModusPruefen());
    start.anwendung.ExitInstance(start.ui);
}

}  // namespace
