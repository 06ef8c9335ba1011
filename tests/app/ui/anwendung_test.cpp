#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QMenu>
#include <QMouseEvent>
#include <QUrl>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <set>
#include <string>
#include <thread>

#include "app/about.h"
#include "app/anwendung.h"
#include "document/befehle.h"
#include "app/befehlsfreigabe_lage.h"
#include "document/hauptleisten.h"
#include "app/kommandozeile.h"
#include "app/menues.h"
#include "document/toolbarbase.h"
#include "app/ui/about.h"
#include "app/ui/anwendung.h"
#include "app/ui/hauptmenue.h"
#include "app/ui/mainframe.h"
#include "settings/ui/assistent.h"
#include "app/ui/splash.h"
#include "document/ui/toolbarex.h"
#include "app/ui/weblink.h"
#include "document/vorlagen.h"
#include "base/dateiablage.h"
#include "base/happ.h"
#include "base/inidatei.h"
#include "base/progmodus.h"
#include "base/programm.h"
#include "base/ui/fortschrittdlg.h"
#include "document/bildschirmsatz.h"
#include "document/hdoc.h"
#include "model/abt.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "planning/cccfenster.h"
#include "report/listehtml.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"
#include "support/anwendung_testplattform.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"
#include "support/ui/programmstart.h"
#include "timetable/timetablebefehle.h"

namespace fs = std::filesystem;

namespace {

// One start of the program on a private config folder and a copy of the
// demo school; message boxes go to the recording sink.
class AnwendungUiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner = testenv::FreshDir("anwendung_ui");
        plattform = AnwendungTestPlattform(ordner);
        schule = ordner / "demo.kvn";
        fs::copy_file(testenv::DemoDatei(), schule);
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        testenv::Meldungen().antwort = IDOK;
        CProgModus::SetLightModus(false);
    }

    CIniDatei Profil() const { return CIniDatei(plattform.konfigOrdner / "horix.ini"); }

    fs::path ordner;
    fs::path schule;
    CPlattformAngaben plattform;
};

using Start = CProgrammTestStart;

TEST_F(AnwendungUiTest, OpenSaveAndExitKeepRecentFilesAndWindowSettings)
{
    Profil().WriteInt("Settings", "WinState", 1);
    Profil().WriteString("Settings", "WinSize", "40,30,840,630");
    {
        Start start(plattform, {schule.string()});
        ASSERT_TRUE(start.anwendung.InitInstance(start.ui));
        CMainFrame* frame = start.ui.Hauptfenster();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_FALSE(frame->isMaximized());
        EXPECT_EQ(frame->Splash(), nullptr);  // a file came from the command line

        CHDoc* doc = CHDoc::GetAktuell();
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->GetPathName(), schule);
        EXPECT_FALSE(doc->IsLeseFehler());
        // The document's backup timer runs on the interface's timer.
        doc->SetSicherung(2, 5);
        doc->SetAutoSaveTimer();
        EXPECT_TRUE(start.ui.SicherungsTimer().IsAktiv());
        EXPECT_EQ(start.ui.SicherungsTimer().GetIntervall(), 5 * 60000);
        ASSERT_FALSE(start.anwendung.RecentFiles().Eintraege().empty());
        EXPECT_EQ(start.anwendung.RecentFiles().Erster(), schule.string());

        // Saving writes the school back; it reads again.
        fs::remove(schule);
        doc->SetModifiedFlag(true);
        ASSERT_TRUE(frame->OnFileSave());
        EXPECT_TRUE(fs::exists(schule));
        EXPECT_FALSE(doc->IsModified());

        // The File menu lists the file.
        frame->RecentFileMenuAktualisieren();
        bool gelistet = false;
        for (const QAction* aktion : frame->DateiMenu()->actions()) {
            if (aktion->data().toInt() == CMainFrame::kErsteLetzteDatei) {
                gelistet = aktion->text().endsWith(QString::fromStdString(schule.string()));
            }
        }
        EXPECT_TRUE(gelistet);

        frame->close();
        EXPECT_EQ(start.anwendung.ExitInstance(start.ui), 0);
    }
    EXPECT_EQ(Profil().GetString("Recent File List", "File1"), schule.string());
    EXPECT_EQ(Profil().GetString("Settings", "ActiveFile"), schule.string());
    EXPECT_EQ(Profil().GetInt("Settings", "WinState", 0), 1);
    EXPECT_FALSE(Profil().GetString("Settings", "WinSize").empty());
    EXPECT_EQ(Profil().GetInt("Settings", "ShowStatusbar", -1), 1);
    EXPECT_EQ(Profil().GetString("Settings", "UserColors").size(), 16u * 7 - 1);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    // The next start loads the newest recent file under the splash, which
    // may close once the load is over.
    Start wieder(plattform, {});
    ASSERT_TRUE(wieder.anwendung.InitInstance(wieder.ui));
    ASSERT_NE(CHDoc::GetAktuell(), nullptr);
    EXPECT_EQ(CHDoc::GetAktuell()->GetPathName(), schule);
    CSplashDlg* splash = wieder.ui.Hauptfenster()->Splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->IsSchliessenErlaubt());
    wieder.ui.Hauptfenster()->close();
    EXPECT_EQ(wieder.anwendung.ExitInstance(wieder.ui), 0);
}

// The program registers its services through modules alone: from start-up
// with a file to the end, no slot of the register is set outside a module's
// record (the main window, the application object and the document set none).
TEST_F(AnwendungUiTest, StartOpenAndExitRegisterNothingOutsideAModule)
{
    {
        Start start(plattform, {schule.string()});
        TheDienste().WacheBeginnen();
        ASSERT_TRUE(start.anwendung.InitInstance(start.ui));
        ASSERT_NE(CHDoc::GetAktuell(), nullptr);
        start.ui.Hauptfenster()->close();
        EXPECT_EQ(start.anwendung.ExitInstance(start.ui), 0);
    }
    const std::vector<std::string> fremd = TheDienste().WacheBeenden();
    EXPECT_TRUE(fremd.empty()) << "set outside a module: " << ::testing::PrintToString(fremd);
}

TEST_F(AnwendungUiTest, AFileSavedInLightModeBringsTheLightMenu)
{
    // The header's Light flag: column 23 of the first line.
    std::string inhalt;
    {
        std::ifstream ein(schule, std::ios::binary);
        inhalt.assign(std::istreambuf_iterator<char>(ein), {});
    }
    ASSERT_GT(inhalt.size(), 24u);
    inhalt[23] = '1';
    std::ofstream(schule, std::ios::binary | std::ios::trunc) << inhalt;

    Start start(plattform, {schule.string()});
    ASSERT_TRUE(start.anwendung.InitInstance(start.ui));
    EXPECT_TRUE(CProgModus::IsLightModus());
    EXPECT_EQ(start.ui.Hauptfenster()->Menue().MenueId(), menue::kLight);
    start.ui.Hauptfenster()->close();
    start.anwendung.ExitInstance(start.ui);
    CProgModus::SetLightModus(false);
}

TEST_F(AnwendungUiTest, FileThatIsNoDataFileEndsWithExitCode1)
{
    const fs::path fremd = ordner / "fremd.kvn";
    std::ofstream(fremd) << "keine Stundenplandatei\r\n";
    Start start(plattform, {"kv--"});
    ASSERT_TRUE(start.anwendung.InitInstance(start.ui));
    EXPECT_FALSE(start.anwendung.DateiOeffnen(fremd));
    EXPECT_FALSE(testenv::Meldungen().boxes.empty());  // the document said why
    start.ui.Hauptfenster()->close();
    EXPECT_EQ(start.anwendung.ExitInstance(start.ui), 1);
}

TEST_F(AnwendungUiTest, RecentFileThatCannotBeOpenedLeavesTheList)
{
    Profil().WriteString("Recent File List", "File1", (ordner / "fehlt.kvn").string());
    Profil().WriteString("Recent File List", "File2", schule.string());
    Start start(plattform, {"kv--"});
    ASSERT_TRUE(start.anwendung.InitInstance(start.ui));
    start.ui.Hauptfenster()->OnOpenRecentFile(0);
    EXPECT_EQ(start.anwendung.RecentFiles().Eintraege(), std::vector<std::string>{schule.string()});
    start.ui.Hauptfenster()->OnOpenRecentFile(0);
    ASSERT_NE(CHDoc::GetAktuell(), nullptr);
    EXPECT_EQ(CHDoc::GetAktuell()->GetPathName(), schule);
    start.ui.Hauptfenster()->close();
    EXPECT_EQ(start.anwendung.ExitInstance(start.ui), 0);
}

TEST_F(AnwendungUiTest, SplashClosesOnClickOrTickOnlyWhileAllowed)
{
    Start start(plattform, {"kv--"});
    ASSERT_TRUE(start.anwendung.InitInstance(start.ui));
    CMainFrame* frame = start.ui.Hauptfenster();
    CSplashDlg* splash = frame->Splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->IsTimerAktiv());

    // A load under the splash forbids closing until it is over.
    ASSERT_TRUE(start.ui.FortschrittOeffnen(false, 100, "Lade"));
    splash->TimerTick();
    QMouseEvent klick(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(splash, &klick);
    EXPECT_TRUE(splash->isVisible());
    start.ui.FortschrittSchliessen(false);

    QApplication::sendEvent(splash, &klick);
    EXPECT_FALSE(splash->isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame->Splash(), nullptr);
    frame->close();
    start.anwendung.ExitInstance(start.ui);
}

TEST_F(AnwendungUiTest, AboutBoxShowsResellerLinesOrTheSupportView)
{
    CHApp app(plattform);
    app.SetupSettingsStores(std::nullopt);

    CAboutDlg normal(AboutInhalt(app, false, ""));
    EXPECT_EQ(normal.windowTitle(), QStringLiteral("kv-Horix MultiUser"));
    EXPECT_EQ(normal.Feld(16744)->text(), QStringLiteral("kv-Horix 2007 Stundenplan"));
    EXPECT_EQ(normal.Feld(16745)->text(), QStringLiteral("Mar 22 2006"));
    // The built-in texts hold no reseller lines.
    EXPECT_TRUE(normal.Feld(16746)->text().isEmpty());
    EXPECT_TRUE(normal.Feld(16747)->text().isEmpty());
    EXPECT_EQ(normal.Feld(16828), nullptr);
    EXPECT_EQ(normal.WebLink()->Adresse(), QUrl(QStringLiteral("http://www.horix.example.org")));
    EXPECT_FALSE(normal.ProfilLink()->Adresse().isValid());

    CAboutDlg support(AboutInhalt(app, true, "Schule"));
    EXPECT_EQ(support.Feld(16743)->text(), QStringLiteral("Schule Customer Version"));
    EXPECT_EQ(support.Feld(16746)->text(), QString::fromStdString(app.ProfilDatei().string()));
    EXPECT_EQ(support.ProfilLink()->Adresse(), QUrl::fromLocalFile(QString::fromStdString(app.ProfilDatei().string())));
    EXPECT_EQ(support.Feld(16747)->text(), QString::fromStdString(ordner.string()));
    ASSERT_NE(support.Feld(16828), nullptr);
    EXPECT_EQ(support.Feld(16828)->text(), QString::fromStdString(app.DatenOrdner().string()));
}

TEST_F(AnwendungUiTest, ListsWrittenAsHtmlAskTheRunningProgramWhileItLives)
{
    {
        Start start(plattform, {"kv--"});
        EXPECT_EQ(ListeHtmlDienste().DateiablagePfad(), GetDateiablagePfad(kAblageHtml));
        EXPECT_EQ(ListeHtmlDienste().ProgrammOrdner(), fs::path(QCoreApplication::applicationDirPath().toStdString()));
    }
    // Afterwards the neutral services answer again.
    EXPECT_TRUE(ListeHtmlDienste().DateiablagePfad().empty());
}

// The names of the toolbars that show.
std::set<std::string> SichtbareLeisten(const CMainFrame& frame)
{
    std::set<std::string> namen;
    for (const CToolBarEx* bar : frame.findChildren<CToolBarEx*>()) {
        if (bar->isVisible()) namen.insert(bar->Basis().GetStateKey());
    }
    return namen;
}

TEST_F(AnwendungUiTest, WindowGroupButtonsAreNamedAfterTheirSetsAndApplyThem)
{
    Start start(plattform, {schule.string()});
    ASSERT_TRUE(start.anwendung.InitInstance(start.ui));
    CMainFrame& frame = *start.ui.Hauptfenster();
    QAction* knopf = frame.LeisteVonBefehl(leiste::kFenstergruppen)->ButtonAktion(befehl::kFensterSatzErster);
    ASSERT_NE(knopf, nullptr);
    frame.LeistenAktualisieren();
    EXPECT_EQ(knopf->toolTip(), QStringLiteral("Schaltfläche nicht zugeordnet"));
    EXPECT_FALSE(knopf->isEnabled());

    CScreenSet& set = TheFensterFenGru().m_aSets.emplace_back();
    set.m_strName = "Planung";
    set.m_nKnopf = 1;
    set.m_cModus = TheDaten().GetModusZeichen();
    frame.LeistenAktualisieren();
    EXPECT_EQ(knopf->toolTip(), QStringLiteral("Planung"));
    EXPECT_EQ(knopf->statusTip(), QStringLiteral("Planung"));
    ASSERT_TRUE(knopf->isEnabled());
    // The button applies the group, which becomes the current one.
    knopf->trigger();
    EXPECT_EQ(frame.StatusPane(30136)->text(), QStringLiteral("Planung"));
    // The customisation lists the button by the same text.
    EXPECT_EQ(CToolBarBase::GetButtonText(befehl::kFensterSatzErster), "Planung");
    EXPECT_EQ(CToolBarBase::GetButtonText(befehl::kFensterSatzErster + 1), "Schaltfläche nicht zugeordnet");
    TheFensterFenGru().Reset();
    start.ui.Hauptfenster()->close();
    start.anwendung.ExitInstance(start.ui);
}

TEST_F(AnwendungUiTest, SubstitutionPlanningSwitchesTheStandardTimetableFormats)
{
    Start start(plattform, {schule.string()});
    ASSERT_TRUE(start.anwendung.InitInstance(start.ui));
    std::vector<CStp*> klassen;
    for (CStp* stp : GetStpListe()) {
        if (stp->m_cArt == 'K') klassen.push_back(stp);
    }
    ASSERT_GE(klassen.size(), 2U);
    CStp& normal = *klassen[0];
    CStp& vertretung = *klassen[1];
    for (CStp* stp : klassen) {
        stp->SetFlag(CStp::kStandardNormal, stp == &normal);
        stp->SetFlag(CStp::kStandardVertretung, stp == &vertretung);
    }
    const auto standard = [&] { return std::pair{normal.HatFlag(CStp::kStandard), vertretung.HatFlag(CStp::kStandard)}; };

    start.ui.ModusWechseln(8, 0, CDaten::kModusVertretung, 0);
    EXPECT_EQ(standard(), std::pair(false, true));
    // The database mode ends substitution planning.
    start.ui.ModusWechseln(4, CDaten::kModusVertretung, CDaten::kModusDatenbank, 0);
    EXPECT_EQ(standard(), std::pair(true, false));
    // A switch that leaves substitution planning as it was keeps them.
    vertretung.SetFlag(CStp::kStandard, true);
    start.ui.ModusWechseln(2, CDaten::kModusDatenbank, 0, 0);
    EXPECT_EQ(standard(), std::pair(true, true));
    start.ui.Hauptfenster()->close();
    start.anwendung.ExitInstance(start.ui);
}

TEST_F(AnwendungUiTest, LightModeShowsOnlyItsBarsAndSwitchingBackRestoresThem)
{
    Start start(plattform, {schule.string()});
    ASSERT_TRUE(start.anwendung.InitInstance(start.ui));
    CMainFrame& frame = *start.ui.Hauptfenster();
    CElement* gy = TheDaten().GetListe('M')->Add(std::make_unique<CAbt>());
    gy->m_strName = "GY";
    frame.UpdateToolbars();
    const std::set<std::string> voll = SichtbareLeisten(frame);
    EXPECT_TRUE(voll.contains("TB_INFOMODUL"));
    EXPECT_TRUE(voll.contains("TB_KURSPLANUNG"));
    EXPECT_TRUE(voll.contains("TB_ABTEILUNGEN"));

    ASSERT_TRUE(frame.OnBefehl(befehl::kLightModus));
    EXPECT_EQ(SichtbareLeisten(frame), std::set<std::string>{"TB_MAINFRAME"});
    EXPECT_EQ(frame.Leiste(0)->ButtonAktion(befehl::kFensterGruppen), nullptr);

    frame.OnBefehl(befehl::kLightModus);
    EXPECT_EQ(SichtbareLeisten(frame), voll);
    start.ui.Hauptfenster()->close();
    start.anwendung.ExitInstance(start.ui);
}

TEST_F(AnwendungUiTest, QtsOwnButtonsSpeakTheProgramsLanguage)
{
    Start start(plattform, {"kv--"});
    ASSERT_TRUE(start.anwendung.InitInstance(start.ui));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    start.ui.Hauptfenster()->close();
    start.anwendung.ExitInstance(start.ui);
}

TEST_F(AnwendungUiTest, ANewSchoolIsUnchangedAfterNoToLightAndClosesWithoutAQuestion)
{
    Start start(plattform, {schule.string()});
    ASSERT_TRUE(start.anwendung.InitInstance(start.ui));
    CMainFrame& frame = *start.ui.Hauptfenster();
    EXPECT_TRUE(frame.windowTitle().contains(QStringLiteral("Demo-Gymnasium")));

    CNachfrageFake fragen;
    fragen.antwort = kNachfrageNein;  // no Light mode
    // The set-up wizard a new school opens is closed at once.
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&wache] {
        if (auto* dialog = dynamic_cast<CAssistent*>(QApplication::activeModalWidget())) {
            dialog->reject();
            wache.stop();
        }
    });
    wache.start(10);
    ASSERT_TRUE(frame.OnBefehl(befehl::kNeu));
    EXPECT_FALSE(wache.isActive());
    EXPECT_EQ(fragen.fragen.size(), 1u);
    CHDoc* doc = CHDoc::GetAktuell();
    ASSERT_NE(doc, nullptr);
    doc->UpdateTitel();  // as a view does when it draws
    EXPECT_TRUE(doc->GetPathName().empty());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(CProgModus::IsLightModus());
    // A new school is titled with the program's title, which the main
    // window names once.
    EXPECT_EQ(doc->GetTitle(), CHApp::ProgramTitle());
    EXPECT_EQ(frame.windowTitle(), QString::fromUtf8(CHApp::ProgramTitle()));
    EXPECT_FALSE(frame.windowTitle().contains(QStringLiteral("demo")));

    testenv::Meldungen().Clear();
    EXPECT_TRUE(frame.close());
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    start.anwendung.ExitInstance(start.ui);
}

TEST_F(AnwendungUiTest, AnUnchangedReadOnlyFileClosesWithoutSaving)
{
    const auto vorher = fs::last_write_time(schule);
    Start start(plattform, {"--ro", schule.string()});
    ASSERT_TRUE(start.anwendung.InitInstance(start.ui));
    ASSERT_NE(CHDoc::GetAktuell(), nullptr);
    EXPECT_TRUE(CHDoc::GetAktuell()->IsNurLesen());
    testenv::Meldungen().Clear();
    EXPECT_FALSE(CHDoc::GetAktuell()->IsModified());
    EXPECT_TRUE(start.ui.Hauptfenster()->close());
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(fs::last_write_time(schule), vorher);
    start.anwendung.ExitInstance(start.ui);
}

TEST_F(AnwendungUiTest, AMessageClosesTheLoadProgressFirst)
{
    Start start(plattform, {"kv--"});
    ASSERT_TRUE(start.anwendung.InitInstance(start.ui));
    CMainFrame& frame = *start.ui.Hauptfenster();
    // Whether a progress window (the splash while it shows the load, or a
    // progress dialog of its own) stood over the box while it showed.
    const auto fortschrittUnterBox = [&] {
        bool sichtbar = true;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            sichtbar = frame.Splash() != nullptr && frame.Splash()->isVisible();
            for (const CFortschrittDlg* dialog : frame.findChildren<CFortschrittDlg*>()) {
                sichtbar = sichtbar || dialog->isVisible();
            }
            box->button(QMessageBox::Ok)->click();
        });
        SetMeldungSink(&start.ui.MeldungSink());
        ShowMeldungKurz(17);
        SetMeldungSink(&testenv::Meldungen());
        return sichtbar;
    };

    ASSERT_NE(frame.Splash(), nullptr);
    ASSERT_TRUE(start.ui.FortschrittOeffnen(false, 100, "Lade"));  // in the splash
    EXPECT_FALSE(fortschrittUnterBox());
    EXPECT_TRUE(frame.Splash()->IsSchliessenErlaubt());
    start.ui.FortschrittSchliessen(false);

    ASSERT_TRUE(start.ui.FortschrittOeffnen(false, 100, "Lade"));  // a dialog of its own
    ASSERT_FALSE(frame.findChildren<CFortschrittDlg*>().isEmpty());
    EXPECT_FALSE(fortschrittUnterBox());
    start.ui.FortschrittSchliessen(false);
    start.ui.Hauptfenster()->close();
    start.anwendung.ExitInstance(start.ui);
}

TEST_F(AnwendungUiTest, TheAboutBoxShowsItsTitleAndLinesWhole)
{
    CHApp app(plattform);
    app.SetupSettingsStores(std::nullopt);
    CAboutDlg box(AboutInhalt(app, true, "Schule"));
    box.show();
    EXPECT_GE(box.width(), box.fontMetrics().horizontalAdvance(box.windowTitle()));
    for (const QLabel* zeile : box.findChildren<QLabel*>()) {
        if (!zeile->isVisible()) continue;
        SCOPED_TRACE(zeile->text().toStdString());
        EXPECT_GE(zeile->width(), zeile->fontMetrics().horizontalAdvance(zeile->text()));
        EXPECT_GE(zeile->height(), zeile->fontMetrics().height());
    }
}

}  // namespace

namespace {

// The chain analysis runs on the loaded school with commands refused; closing
// the document stops it, waits for its worker and forgets its chains.
TEST_F(AnwendungUiTest, ClosingTheDocumentStopsTheChainAnalysis)
{
    Start start(plattform, {schule.string()});
    ASSERT_TRUE(start.anwendung.InitInstance(start.ui));
    ASSERT_NE(CHDoc::GetAktuell(), nullptr);
    ASSERT_TRUE(TheCccFenster().Start({}));
    EXPECT_GT(TheCccFenster().Stand().zuTun, 0);
    EXPECT_EQ(BefehlsLageVomDokument().konfliktAnalyse, TheCccFenster().IsRunning());
    CHDoc::GetAktuell()->OnCloseDocument();
    EXPECT_FALSE(TheCccFenster().IsRunning());
    EXPECT_TRUE(TheCccFenster().Ketten().empty());
    EXPECT_EQ(TheCccFenster().Stand().zuTun, 0);
    start.anwendung.ExitInstance(start.ui);
}

}  // namespace

namespace {

// While the chain analysis runs on the loaded school, the main window
// refuses a data-changing command with "Optimierung läuft" (text 10005).
TEST_F(AnwendungUiTest, TheMainWindowRefusesDataCommandsWhileTheChainAnalysisRuns)
{
    Start start(plattform, {schule.string()});
    ASSERT_TRUE(start.anwendung.InitInstance(start.ui));
    CMainFrame* frame = start.ui.Hauptfenster();
    ASSERT_NE(frame, nullptr);
    // The worker waits at its first report until the test lets it go on.
    std::promise<void> weiter;
    std::shared_future<void> freigabe = weiter.get_future().share();
    std::atomic<bool> gemeldet{false};
    CCccFenster::SetMelder([freigabe, &gemeldet](int) {
        if (!gemeldet.exchange(true)) freigabe.wait();
    });
    testenv::Meldungen().Clear();
    ASSERT_TRUE(frame->OnBefehl(30183));
    while (!gemeldet.load()) std::this_thread::yield();
    ASSERT_TRUE(TheCccFenster().IsRunning());
    EXPECT_TRUE(BefehlsLageVomDokument().konfliktAnalyse);

    frame->OnBefehl(befehl::kMinutenStp);  // the minute timetable set-up changes the data
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Optimierung läuft; Verarbeitung nicht möglich.");
    // The optimisation's button is grey meanwhile.
    frame->LeistenAktualisieren();
    ASSERT_NE(frame->Leiste(0)->ButtonAktion(befehl::kOptimierung), nullptr);
    EXPECT_FALSE(frame->Leiste(0)->ButtonAktion(befehl::kOptimierung)->isEnabled());

    weiter.set_value();
    TheCccFenster().Warten();
    CCccFenster::SetMelder({});
    QApplication::processEvents();
    EXPECT_FALSE(BefehlsLageVomDokument().konfliktAnalyse);
    frame->LeistenAktualisieren();
    EXPECT_TRUE(frame->Leiste(0)->ButtonAktion(befehl::kOptimierung)->isEnabled());
    start.anwendung.ExitInstance(start.ui);
}

}  // namespace
