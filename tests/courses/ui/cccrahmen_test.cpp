// The conflict-chain window as the main frame opens it: command 30183 opens
// the three panes and starts the analysis, the end fills the chain list and
// the magnifier, clicks choose a chain's lesson, the buttons follow the run,
// and a refused start leaves the panes empty.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>

#include "app/befehlsfreigabe_lage.h"
#include "courses/ui/cccrahmen.h"
#include "document/ui/childframe.h"
#include "app/ui/mainframe.h"
#include "input/ui/maskenrahmen.h"
#include "document/ui/toolbarex.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/anzeigefarben.h"
#include "document/fenster_statisch.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "model/daten.h"
#include "model/optsteuerung.h"
#include "planning/cccfenster.h"
#include "planning/ui/cccform.h"
#include "planning/ui/cccgrid.h"
#include "report/bericht.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/listenzeilen.h"
#include "support/testenv.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/vorlagen_testapp.h"
#include "views/ansichtenverw.h"
#include "views/maskeoeffnen.h"

namespace {

using koppschule::NeuerUnt;

class CccRahmenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        testenv::Meldungen().Clear();
        m_Frame.show();
    }
    void TearDown() override
    {
        TheCccFenster().Reset();
        TheOptSteuerung().m_nLaufZustand = 0;
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        m_Umfeld.manager->CloseAllDocuments();
        fixture::Leeren();
    }

    // Groups of three lessons in pairwise conflict without a common element
    // (a coupling of two classes, and a lesson of each class with one
    // teacher), each with a fourth lesson; group g's lessons are numbered
    // 10 * g + 1 to 10 * g + 4 and weigh more with g.
    void Gruppen(int anzahl)
    {
        m_Schule = fixture::BaueSchule();
        auto* vierter = static_cast<CLe*>(fixture::NeuesElement('L', "V"));
        for (int g = 1; g <= anzahl; ++g) {
            const std::string n = std::to_string(g);
            auto* k1 = static_cast<CKla*>(fixture::NeuesElement('K', "K" + n + "a"));
            auto* k2 = static_cast<CKla*>(fixture::NeuesElement('K', "K" + n + "b"));
            auto* le = static_cast<CLe*>(fixture::NeuesElement('L', "L" + n));
            NeuerUnt(10 * g + 1, {{nullptr, {k1, k2}, nullptr}}, g);
            NeuerUnt(10 * g + 2, {{nullptr, {k2}, le}}, g);
            NeuerUnt(10 * g + 3, {{nullptr, {k1}, le}}, g);
            NeuerUnt(10 * g + 4, {{nullptr, {k1}, vierter}}, 1);
        }
    }

    CCccChildFrm* Oeffnen()
    {
        EXPECT_TRUE(m_Frame.OnBefehl(30183));
        QApplication::processEvents();
        return CCccChildFrm::Offen();
    }
    static void Ende()
    {
        TheCccFenster().Warten();
        QApplication::processEvents();
    }

    CVorlagenTestUmfeld m_Umfeld{"cccrahmen_ui", nullptr};
    CHDoc* m_pDoc = nullptr;
    CFensterModuleGeladen m_AppUi;
    CMainFrame m_Frame{*m_Umfeld.app};
    fixture::Schule m_Schule;
};

TEST_F(CccRahmenTest, OpeningStartsTheAnalysisAndItsEndShowsTheChains)
{
    Gruppen(3);
    CCccChildFrm* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    ASSERT_NE(rahmen->GetForm(), nullptr);
    ASSERT_NE(rahmen->GetKetten(), nullptr);
    ASSERT_NE(rahmen->GetLupe(), nullptr);
    EXPECT_EQ(rahmen->windowTitle(), "CCC (Critical-Conflict-Chain) Analyse von Kopplungen");
    ASSERT_NE(rahmen->GetToolBar(), nullptr);
    const QAction* stop = rahmen->GetToolBar()->ButtonAktion(CCccChildFrm::kStop);
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->text(), "Stop");
    EXPECT_EQ(stop->statusTip(), "Ermittlung von CCC-Ketten abbrechen, und bisher gefundene Ketten anzeigen");
    Ende();
    EXPECT_FALSE(BefehlsLageVomDokument().konfliktAnalyse);
    EXPECT_EQ(rahmen->BefehlFrei(CCccChildFrm::kStart), true);
    EXPECT_EQ(rahmen->BefehlFrei(CCccChildFrm::kStop), false);

    // Heaviest first: group 3 (3 + 3 + 3), then 2 and 1.
    const CFlexGridBh& liste = rahmen->GetKetten()->Grid();
    ASSERT_EQ(liste.GetRows(), 4);
    ASSERT_EQ(liste.GetCols(), 4);
    EXPECT_EQ(liste.GetTextMatrix(0, 0), "Wst");
    EXPECT_EQ(liste.GetTextMatrix(1, 0), "9");
    EXPECT_EQ(liste.GetTextMatrix(1, 1), "31");
    EXPECT_EQ(liste.GetTextMatrix(1, 3), "33 (L3)");
    EXPECT_EQ(liste.GetTextMatrix(3, 0), "3");
    EXPECT_EQ(rahmen->GetForm()->UnterrichtText(), "Unterricht: 31 (3/3)");

    // More than two chains: the first goes to the magnifier with its first lesson.
    const CFlexGridBh& lupe = rahmen->GetLupe()->Grid();
    ASSERT_TRUE(rahmen->GetLupe()->GezeigteKette().has_value());
    EXPECT_EQ(lupe.GetTextMatrix(1, 0), "31");
    EXPECT_EQ(lupe.GetTextMatrix(2, 2), "K3b");
    EXPECT_EQ(TheDaten().m_pAktUnt->m_nNummer, 31);

    // The third lesson of the second chain chosen: its class K2a is marked in A.
    CFlexGridBh& ketten = rahmen->GetKetten()->Grid();
    ketten.SetRow(2);
    ketten.SetCol(3);
    rahmen->GetKetten()->OnCellChanged();
    EXPECT_EQ(TheDaten().m_pAktUnt->m_nNummer, 23);
    EXPECT_EQ(lupe.GetTextMatrix(3, 0), "23");
    EXPECT_EQ(lupe.GetTextMatrix(1, 2), "K2a");
    const auto farbe = [&lupe](int zeile, int spalte) {
        return static_cast<std::uint32_t>(lupe.GetCell(grid::Zelle::Hintergrund, zeile, spalte, zeile, spalte).AlsInt());
    };
    EXPECT_EQ(farbe(1, 2), AnzeigeFarben().m_nKonflikt);
    EXPECT_NE(farbe(1, 3), AnzeigeFarben().m_nKonflikt);
    EXPECT_EQ(farbe(3, 0), AnzeigeFarben().m_nHervorhebung);

    // A click outside the chain's lessons changes nothing.
    ketten.SetRow(3);
    ketten.SetCol(0);
    rahmen->GetKetten()->OnCellChanged();
    EXPECT_EQ(TheDaten().m_pAktUnt->m_nNummer, 23);

    // A new start discards the chains the panes show.
    ASSERT_TRUE(rahmen->BefehlAusfuehren(CCccChildFrm::kStart));
    EXPECT_FALSE(rahmen->GetLupe()->GezeigteKette().has_value());
    EXPECT_EQ(lupe.GetTextMatrix(1, 0), "");
    Ende();
    EXPECT_EQ(liste.GetRows(), 4);
}

TEST_F(CccRahmenTest, ARefusedStartLeavesEmptyPanesAndOpeningAgainActivates)
{
    Gruppen(1);
    TheOptSteuerung().m_nLaufZustand = 1;
    CCccChildFrm* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Optimierung läuft; Verarbeitung nicht möglich.");
    EXPECT_FALSE(TheCccFenster().IsRunning());
    EXPECT_EQ(rahmen->GetForm()->UnterrichtText(), "");
    EXPECT_EQ(rahmen->GetKetten()->Grid().GetTextMatrix(1, 1), "");
    EXPECT_EQ(Oeffnen(), rahmen);
    EXPECT_EQ(m_Frame.MdiArea()->subWindowList().size(), 1);
    // Storing the window state marks the descriptor open, so the file reopens it.
    CStatischesFenster* fenster = FindStatischesFenster(FensterTyp("Cc"));
    ASSERT_NE(fenster, nullptr);
    fenster->ClearOpen();
    m_pDoc->UpdateAllViews(nullptr, CHorixMDIChildWnd::kHintFensterZu);
    EXPECT_TRUE(fenster->IsOpen());

    // The start button starts it once the optimisation is over.
    TheOptSteuerung().m_nLaufZustand = 0;
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CCccChildFrm::kStart));
    Ende();
    EXPECT_EQ(rahmen->GetKetten()->Grid().GetTextMatrix(1, 1), "11");
}

TEST_F(CccRahmenTest, TheAnalysisOutlivesItsWindow)
{
    Gruppen(2);
    CCccChildFrm* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    delete rahmen;
    EXPECT_EQ(CCccChildFrm::Offen(), nullptr);
    // The reports of the run find no window.
    Ende();
    EXPECT_EQ(TheCccFenster().Ketten().size(), 2U);
}

TEST_F(CccRahmenTest, TheTeacherTeamListNamesTheTeamsOfTheTeacherMask)
{
    ChildFrameAnmelden();
    MaskenRahmenAnmelden();
    TheAnsichtenVerw().DeleteAll();
    m_Schule = fixture::BaueSchule();
    NeuerUnt(7, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}, {m_Schule.de, {m_Schule.k1b}, m_Schule.maier}}, 2);
    std::unique_ptr<CBericht> bericht = TeamListeBericht();
    ASSERT_NE(bericht, nullptr);
    bericht->Aufbauen();
    std::string alles;
    for (const std::string& zeile : ListenZeilen(*bericht, 4)) alles += zeile + "\n";
    EXPECT_NE(alles.find("Hugo"), std::string::npos) << alles;
    EXPECT_NE(alles.find("Maier"), std::string::npos) << alles;
    for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
    SetMaskenFensterOeffner({});
    for (const std::uint32_t wort : {0x1U, 0x20U, 0x40U, 0x80U, 0x4000U}) CChildFrame::SetClientFabrik(wort, {});
    RegisterRahmenKlasse("CChildFrame", {});
    TheAnsichtenVerw().DeleteAll();
}

}  // namespace
