// A school year of two planners on one database, on both engines, as they
// work through the program's windows: the demo school stored from the menu,
// both programs logged in, a teacher edited, a lesson placed and another
// deleted, a holiday changed, the server restarted; each change reaches the
// other program. Then both leave, and a third program that logs in finds
// the school exactly as the two left it (their data files, byte for byte).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "app/dbbefehle.h"
#include "document/befehle.h"
#include "calendar/ui/fensterferien.h"
#include "app/ui/mainframe.h"
#include "timetable/ui/planungsrahmen.h"
#include "calendar/ferienliste.h"
#include "calendar/ui/ferienansicht.h"
#include "calendar/ui/schuljkalender.h"
#include "calendar/ui/schuljkalender_ferien.h"
#include "database/datenbank.h"
#include "database/dbsitzung.h"
#include "document/asciarchiv.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgrid.h"
#include "grid/ui/vsflexgridex.h"
#include "journey/dbzweiprogramme.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/element.h"
#include "model/ferien.h"
#include "model/le.h"
#include "model/schule.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "planning/pdlg.h"
#include "planning/planbefehle.h"
#include "rundgang/menuebefehl.h"
#include "rundgang/programmstart.h"
#include "support/platzierungen.h"
#include "support/testenv.h"
#include "views/maske.h"
#include "views/ui/grid.h"
#include "planning/planningbefehle.h"
#include "views/viewsbefehle.h"

namespace dbschuljahr {

using dbrundgang::CDbZweiProgramme;
using dbrundgang::ErsterUnterschied;
using dbrundgang::SchulDaten;
using dbrundgang::ZelleTippen;

constexpr int kLehrerFenster = befehl::kStammLehrer;
constexpr int kUnterrichtKlasse = befehl::kUntKlassen;
constexpr int kPlanungsdialog = befehl::kPlanungsdialog;
constexpr int kFerienFenster = 30024;
constexpr int kLoeschen = 32068;
constexpr int kKurzname = 12001;
constexpr int kStundenProTag = 12092;
constexpr int kUntNummer = 12113;

// The visible grid of the open windows whose mask passes; null when none.
template <class Passt>
CGrid* SichtbaresGrid(CMainFrame& frame, Passt passt)
{
    for (CGrid* grid : frame.findChildren<CGrid*>()) {
        if (grid->isVisible() && grid->GetMaske() != nullptr && passt(*grid->GetMaske())) return grid;
    }
    return nullptr;
}

// The grid row whose cell of the field shows the text; -1 when none.
int ZeileMit(CVSFlexGrid& gitter, int feldId, const std::string& text)
{
    const int spalte = gitter.GetColIndex(std::to_string(feldId));
    for (int z = gitter.GetFixedRows(); z < gitter.GetRows() && spalte >= 0; ++z) {
        if (gitter.GetTextMatrix(z, spalte) == text) return z;
    }
    return -1;
}

// Each term's periods a day of the teacher as "min-max ..."; "-" when none.
std::string StundenProTag(const std::string& lehrer)
{
    auto* element = dynamic_cast<CStpEl*>(TheDaten().GetListe('L')->FindByName(lehrer, 0));
    if (element == nullptr || element->IsGeloescht()) return "-";
    std::string text;
    for (int periode = 0; periode < 2; ++periode) {
        const auto* le = dynamic_cast<const CLe*>(element->GetPeriodEl(periode, 0));
        if (le != nullptr) text += std::to_string(le->m_nStdProTagMin) + "-" + std::to_string(le->m_nStdProTagMax) + " ";
    }
    return text;
}

// The short names of the n first teachers with a row in the teachers'
// window.
std::vector<std::string> Lehrer(std::size_t n)
{
    std::vector<std::string> namen;
    for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
        if (namen.size() < n && !element->IsGeloescht() && element->m_strName.size() > 1) namen.push_back(element->m_strName);
    }
    return namen;
}

// The lesson of the number in the current school; null when none or
// deleted.
CUnt* Unterricht(int nummer)
{
    CUnt* unt = TheUntListe().FindByNr(nummer, 0);
    return unt != nullptr && !unt->IsGeloescht() ? unt : nullptr;
}

// Each term's placements of the lesson.
std::vector<std::vector<int>> TerminPlaetze(int nummer)
{
    std::vector<std::vector<int>> termine;
    CUnt* unt = Unterricht(nummer);
    for (int periode = 0; unt != nullptr && periode < 2; ++periode) {
        CUnt* kopie = unt->GetPeriodenKopie(periode);
        termine.push_back(kopie != nullptr ? testenv::Platzierungen(*kopie) : std::vector<int>{-1});
    }
    return termine;
}

class DbSchuljahr : public CDbZweiProgramme {
protected:
    CMainFrame& Frame() { return *m_pStart->Hauptfenster(); }

    // The teacher's periods a day typed into its row of the teachers'
    // window.
    void StundenProTagTippen(const std::string& lehrer, const std::string& text)
    {
        ASSERT_TRUE(MenueWaehlen(Frame(), kLehrerFenster));
        QApplication::processEvents();
        CGrid* grid = SichtbaresGrid(Frame(), [](const CMaske& maske) { return maske.GetArt() == 'L'; });
        ASSERT_NE(grid, nullptr);
        const int zeile = ZeileMit(grid->Gitter(), kKurzname, lehrer);
        ASSERT_GT(zeile, 0) << lehrer;
        const int spalte = grid->Gitter().GetColIndex(std::to_string(kStundenProTag));
        ASSERT_GE(spalte, 0);
        ZelleTippen(grid->Gitter(), zeile, spalte, text);
    }

    // A lesson with open hours placed by the planning window's commands in
    // a slot where it collides with nothing; its number, 0 when none.
    int ImPlanungsfensterSetzen()
    {
        if (!MenueWaehlen(Frame(), kPlanungsdialog)) return 0;
        QApplication::processEvents();
        const auto rahmen = Frame().findChildren<CChildFramePlanung*>();
        if (rahmen.isEmpty() || rahmen.front()->GetBefehle() == nullptr) return 0;
        CPDlg& raster = *rahmen.front()->GetGrid();
        CPDlgBefehle& befehle = *rahmen.front()->GetBefehle();
        const int stunden = TheZeitraster().GetStunden();
        for (const auto& unt : TheUntListe().Unterrichte()) {
            if (unt->IsGeloescht() || unt->CountOffeneStd() == 0) continue;
            for (int stunde = 1; stunde <= stunden; ++stunde) {
                const int eigene = raster.EigeneStunde(stunde);
                if (eigene <= 0) continue;
                raster.SetAktStunde(eigene);
                if (befehle.CheckPlanUnt(*unt, CPDlgBefehle::kFragen | CPDlgBefehle::kOhneFrage) == 0) continue;
                const std::vector<int> vorher = testenv::Platzierungen(*unt);
                befehle.PlanUnt(*unt, stunde, CPDlgBefehle::kSchulStunde);
                if (testenv::Platzierungen(*unt) != vorher) return unt->m_nNummer;
            }
        }
        return 0;
    }

    // A lesson deleted in the lesson window of its class, the questions
    // answered yes; its number, 0 when none.
    int ImUnterrichtsfensterLoeschen(int ausser)
    {
        if (!MenueWaehlen(Frame(), kUnterrichtKlasse)) return 0;
        QApplication::processEvents();
        CGrid* grid = SichtbaresGrid(Frame(), [](const CMaske& maske) { return maske.IsUntMaske(); });
        if (grid == nullptr) return 0;
        CVSFlexGrid& gitter = grid->Gitter();
        const int spalte = gitter.GetColIndex(std::to_string(kUntNummer));
        for (int zeile = gitter.GetFixedRows(); zeile < gitter.GetRows() && spalte >= 0; ++zeile) {
            const int nummer = std::atoi(gitter.GetTextMatrix(zeile, spalte).c_str());
            if (nummer <= 0 || nummer == ausser || Unterricht(nummer) == nullptr) continue;
            gitter.ZelleWaehlen(zeile, spalte);
            QApplication::processEvents();
            testenv::Meldungen().antwort = IDYES;
            Frame().OnBefehl(kLoeschen);
            QApplication::processEvents();
            return nummer;
        }
        return 0;
    }

    // The holidays window opened from the menu; null when it is not.
    CChildFrameFerien* FerienFenster()
    {
        if (CChildFrameFerien* offen = CChildFrameFerien::Offen()) return offen;
        if (!MenueWaehlen(Frame(), kFerienFenster)) return nullptr;
        QApplication::processEvents();
        return CChildFrameFerien::Offen();
    }

    // The first holiday's long name typed into the holidays window, then
    // its OK pressed.
    void FerienLangnameTippen(CChildFrameFerien& fenster, const std::string& text)
    {
        CViewFerien& liste = *fenster.Liste();
        liste.Grid().ZelleWaehlen(1, 0);
        QApplication::processEvents();
        QLineEdit* feld = liste.Feld(CFerienListe::kLangname);
        ASSERT_NE(feld, nullptr);
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, QString::fromStdString(text));
        QTest::keyClick(feld, Qt::Key_Return);
        QApplication::processEvents();
        auto* ok = fenster.Kalender()->findChild<QPushButton*>(QString::number(CSchuljKalender::kIdOk));
        ASSERT_NE(ok, nullptr);
        ASSERT_TRUE(ok->isVisible());
        ok->click();
        QApplication::processEvents();
    }

    // The long name of the holiday; "-" when none.
    static std::string FerienLangname(const std::string& name)
    {
        const CElement* ferien = TheFerienListe().FindByName(name, 0);
        return ferien != nullptr && !ferien->IsGeloescht() ? ferien->m_strLangname : "-";
    }

    // Every connection of both programs ends as at a restart of the server.
    void ServerNeustart()
    {
        m_Db.ExecuteSQL("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = current_database() "
                        "AND pid <> pg_backend_pid()");
    }
};

TEST_P(DbSchuljahr, TwoPlannersWorkAYearAndAThirdLoginFindsTheSchoolAsTheyLeftIt)
{
    BeideAnmelden();
    if (HasFatalFailure()) return;
    testenv::Meldungen().antwort = IDYES;
    const std::vector<std::string> lehrer = Lehrer(2);
    ASSERT_EQ(lehrer.size(), 2U);

    // A teacher edited in the teachers' window.
    StundenProTagTippen(lehrer[0], "3-7");
    if (HasFatalFailure()) return;
    const std::string getippt = StundenProTag(lehrer[0]);
    ASSERT_NE(getippt.find("3-7"), std::string::npos) << getippt;
    Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        EXPECT_EQ(StundenProTag(lehrer[0]), getippt);
    }

    // A lesson placed in the planning window.
    const int gesetzt = ImPlanungsfensterSetzen();
    ASSERT_GT(gesetzt, 0) << Boxen().substr(0, 400);
    const std::vector<std::vector<int>> plaetze = TerminPlaetze(gesetzt);
    Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        EXPECT_EQ(TerminPlaetze(gesetzt), plaetze);
    }

    // Another lesson deleted in the lesson window.
    const int geloescht = ImUnterrichtsfensterLoeschen(gesetzt);
    ASSERT_GT(geloescht, 0);
    ASSERT_EQ(Unterricht(geloescht), nullptr) << Boxen().substr(0, 400);
    Abgleichen(false);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        EXPECT_EQ(Unterricht(geloescht), nullptr);
    }

    // The holidays are changed only by a user working alone: while the
    // other planner is logged in, OK is refused with the users named, and
    // the window keeps what was typed.
    const std::string ferienName = TheFerienListe().GetAt(0)->m_strName;
    const std::string ferienVorher = FerienLangname(ferienName);
    testenv::Meldungen().Clear();
    CChildFrameFerien* ferien = FerienFenster();
    ASSERT_NE(ferien, nullptr);
    FerienLangnameTippen(*ferien, "verschoben");
    if (HasFatalFailure()) return;
    EXPECT_NE(Boxen().find("nur möglich wenn kein anderer User angemeldet ist"), std::string::npos) << Boxen().substr(0, 400);
    EXPECT_EQ(FerienLangname(ferienName), ferienVorher);
    ASSERT_EQ(CChildFrameFerien::Offen(), ferien);
    EXPECT_TRUE(ferien->Liste()->Geaendert());
    testenv::Meldungen().Clear();

    // The server restarts; the change made just before reaches the other
    // program once both are connected again, each told once.
    if (GetParam() == DbMaschine::PostgreSQL) {
        StundenProTagTippen(lehrer[1], "2-6");
        if (HasFatalFailure()) return;
        const std::string vorDemNeustart = StundenProTag(lehrer[1]);
        ServerNeustart();
        for (int runde = 0; runde < 4; ++runde) Abgleichen(false);
        EXPECT_FALSE(A().IsVerbindungWeg());
        EXPECT_FALSE(B().IsVerbindungWeg());
        const CSchulAuswahl auswahl(m_SchuleB);
        EXPECT_EQ(StundenProTag(lehrer[1]), vorDemNeustart);
    }
    int unterbrochen = 0;
    for (const auto& box : testenv::Meldungen().boxes) {
        if (box.text.find("Die Verbindung zur Datenbank wurde unterbrochen") != std::string::npos) ++unterbrochen;
    }
    EXPECT_EQ(unterbrochen, GetParam() == DbMaschine::PostgreSQL ? 2 : 0) << Boxen().substr(0, 400);
    testenv::Meldungen().Clear();
    Abgleichen(true);
    Abgleichen(false);

    // The other planner leaves; now the holiday is taken over and written.
    ZweiteKopieAbmelden();
    FerienLangnameTippen(*ferien, "verschoben");
    if (HasFatalFailure()) return;
    EXPECT_EQ(FerienLangname(ferienName), "verschoben") << Boxen().substr(0, 400);
    Abgleichen(false);
    Abgleichen(false);
    std::map<std::string, std::vector<std::string>> beiseiteAmEnde;
    const std::string datenAmEnde = SchulDaten(&beiseiteAmEnde);
    ASSERT_FALSE(datenAmEnde.empty());
    EXPECT_EQ(Boxen().substr(0, 400), "");

    // This planner leaves from the menu. The holidays' take-over closed every
    // window; their deletion still waits for the event loop, so they still
    // hold the school: each lets it go with the document, and their deletion
    // afterwards touches nothing of it.
    const QPointer<CChildFramePlanung> planung = Frame().findChildren<CChildFramePlanung*>().value(0);
    ASSERT_FALSE(planung.isNull());
    ASSERT_TRUE(MenueWaehlen(Frame(), befehl::kDbLogout));
    QApplication::processEvents();
    EXPECT_FALSE(A().m_DbMode);
    EXPECT_TRUE(planung.isNull() || planung->GetGrid() == nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Frame().MdiArea()->findChildren<QMdiSubWindow*>().isEmpty());

    // A third program logs in and finds the school as the two left it.
    NeuesProgramm();
    if (HasFatalFailure()) return;
    Waehlen(befehl::kDbLogin);
    ASSERT_TRUE(A().m_DbMode) << Boxen().substr(0, 400);
    EXPECT_EQ(FerienLangname(ferienName), "verschoben");
    EXPECT_EQ(StundenProTag(lehrer[0]), getippt);
    EXPECT_EQ(Unterricht(geloescht), nullptr);
    EXPECT_EQ(TerminPlaetze(gesetzt), plaetze);
    std::map<std::string, std::vector<std::string>> beiseiteDritte;
    const std::string datenDritte = SchulDaten(&beiseiteDritte);
    EXPECT_TRUE(datenDritte == datenAmEnde) << ErsterUnterschied(datenDritte, datenAmEnde);
    // The terms with their change marks, the holidays in their new order.
    EXPECT_EQ(beiseiteDritte["0P"], beiseiteAmEnde["0P"]);
    EXPECT_EQ(beiseiteDritte["FE"], beiseiteAmEnde["FE"]);
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbSchuljahr, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace dbschuljahr
