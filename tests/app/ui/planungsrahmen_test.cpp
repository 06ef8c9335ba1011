// The planning windows as the main frame opens them: command 30027 opens the
// planning dialog on the program's current lesson with the grid view between
// its panes, closing it gives the grid's state back to the descriptor, and
// without classes or in minute mode nothing opens.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>

#include "app/ui/mainframe.h"
#include "app/ui/planungsrahmen.h"
#include "document/fenster_planung.h"
#include "grid/ui/untnredit.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/minuteneinstellungen.h"
#include "model/untliste.h"
#include "optimiser/besterslot.h"
#include "planning/pdlg.h"
#include "model/untstd.h"
#include "planning/planhist.h"
#include "planning/speicherfragen.h"
#include "planning/ui/pdlgflex.h"
#include "planning/ui/pdlgfrm.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/ui/gittermaus.h"
#include "support/vorlagen_testapp.h"

namespace {

// Every reading of the test clock is a processed mouse move later.
long long PlanungsRahmenTestUhr()
{
    static long long zeit = 0;
    return zeit += CPDlg::kMausPause;
}

class PlanungsRahmenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        testenv::SetZeitraster(5, 6);
        testenv::Meldungen().Clear();
        for (const int art : {CFensterPlanung::kPlanungsDialog, CFensterPlanung::kPlanungsStp, CFensterPlanung::kMinutenDialog}) {
            FindPlanungsFenster(art)->Grundstellung();
        }
        m_Frame.show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        TheMinutenEinstellungen().m_bMinutenModus = false;
        m_Umfeld.manager->CloseAllDocuments();
        fixture::Leeren();
    }

    void Schule()
    {
        m_Schule = fixture::BaueSchule();
        m_pErste = &koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 1);
        m_pZweite = &koppschule::NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}}, 1);
        SetStunde(*m_pZweite, 3);
    }

    static void Maus(CVSFlexGridEx& g, QEvent::Type art, int zeile, int spalte) { gittermaus::Maus(g, art, zeile, spalte); }
    static void Klick(CVSFlexGridEx& g, int zeile, int spalte)
    {
        Maus(g, QEvent::MouseButtonPress, zeile, spalte);
        Maus(g, QEvent::MouseButtonRelease, zeile, spalte);
    }
    static void Taste(CVSFlexGridEx& g, int taste, Qt::KeyboardModifiers mit = Qt::NoModifier)
    {
        QKeyEvent runter(QEvent::KeyPress, taste, mit);
        QApplication::sendEvent(&g.SichtFuer(3), &runter);
        QKeyEvent hoch(QEvent::KeyRelease, taste, mit);
        QApplication::sendEvent(&g.SichtFuer(3), &hoch);
    }

    [[nodiscard]] CChildFramePlanung* Aktiv() const
    {
        return qobject_cast<CChildFramePlanung*>(m_Frame.MdiArea()->activeSubWindow());
    }

    CVorlagenTestUmfeld m_Umfeld{"planungsrahmen_ui", nullptr};
    CHDoc* m_pDoc = nullptr;
    CMainFrame m_Frame{*m_Umfeld.app};
    fixture::Schule m_Schule;
    CUnt* m_pErste = nullptr;
    CUnt* m_pZweite = nullptr;
};

TEST_F(PlanungsRahmenTest, CommandOpensThePlanningDialogOnTheCurrentLesson)
{
    Schule();
    TheDaten().m_pAktUnt = m_pZweite;
    EXPECT_TRUE(m_Frame.OnBefehl(30027));
    QApplication::processEvents();
    CChildFramePlanung* rahmen = Aktiv();
    ASSERT_NE(rahmen, nullptr);
    ASSERT_NE(rahmen->GetGrid(), nullptr);
    EXPECT_TRUE(rahmen->GetGrid()->IstDialogArt());
    EXPECT_EQ(rahmen->GetGrid()->GetFirstUnt(), m_pZweite);
    CVSFlexGridEx& g = rahmen->GetSicht()->Gitter();
    EXPECT_EQ(g.GetTextMatrix(2, 1), "2");
    EXPECT_EQ(g.GetTextMatrix(3, 1), "1b");
    // Opening again activates the open window.
    EXPECT_TRUE(m_Frame.OnBefehl(30027));
    EXPECT_EQ(m_Frame.MdiArea()->subWindowList().size(), 1);

    rahmen->GetGrid()->m_nAktZeile = 4;
    delete rahmen;
    CFensterPlanung& fenster = *FindPlanungsFenster(CFensterPlanung::kPlanungsDialog);
    EXPECT_EQ(fenster.m_nNummer, 2);
    EXPECT_EQ(fenster.m_Einstellungen.nAktZeile, 4);

    // The planning timetable has its own grid.
    EXPECT_TRUE(m_Frame.OnBefehl(30028));
    QApplication::processEvents();
    ASSERT_NE(Aktiv(), nullptr);
    EXPECT_FALSE(Aktiv()->GetGrid()->IstDialogArt());
}

// The planning window holds the form with its pages above the grid view; a
// drag in the grid moves the hour into the history, the form's undo takes it
// back, and the keys and the popup reach the planning commands.
TEST_F(PlanungsRahmenTest, DragKeysAndPopupOfThePlanningWindowReachTheCommands)
{
    Schule();
    ThePlanListen().Clear();
    TheDaten().m_pAktUnt = m_pZweite;
    ASSERT_TRUE(m_Frame.OnBefehl(30027));
    QApplication::processEvents();
    CChildFramePlanung* rahmen = Aktiv();
    ASSERT_NE(rahmen, nullptr);
    ASSERT_NE(rahmen->GetForm(), nullptr);
    ASSERT_NE(rahmen->GetForm()->GetSheet(), nullptr);
    EXPECT_EQ(rahmen->GetForm()->GetUntNr()->m_pUnt, m_pZweite);
    rahmen->resize(1400, 700);
    QApplication::processEvents();
    CPDlg& grid = *rahmen->GetGrid();
    CVSFlexGridEx& g = rahmen->GetSicht()->Gitter();

    rahmen->GetSicht()->SetUhr(&PlanungsRahmenTestUhr);
    // Press twice on the hour at slot 3, drag it to slot 5 and let go.
    const int von = 3 + 1;
    const int nach = 5 + 1;
    Klick(g, 2, von);
    Maus(g, QEvent::MouseButtonPress, 2, von);
    Maus(g, QEvent::MouseMove, 3, von + 1);
    Maus(g, QEvent::MouseMove, 3, nach);
    Maus(g, QEvent::MouseButtonRelease, 3, nach);
    QApplication::processEvents();
    EXPECT_EQ(m_pZweite->GetStd(3), nullptr);
    EXPECT_NE(m_pZweite->GetStd(5), nullptr);
    const auto& hist = ThePlanListen().m_apHist;
    ASSERT_EQ(hist.size(), 2u);
    EXPECT_EQ(hist[0]->m_nFlags, CPlanHistEintrag::kVerplant | CPlanHistEintrag::kPaar);
    rahmen->GetForm()->UndoPlanHist();
    EXPECT_NE(m_pZweite->GetStd(3), nullptr);
    EXPECT_EQ(m_pZweite->GetStd(5), nullptr);
    EXPECT_TRUE(hist.empty());

    // Delete on the class row's cell removes the hour, Insert places the
    // lesson's open hour at the current cell, F7 fixes it.
    Klick(g, 3, von);
    ASSERT_EQ(grid.GetAktStunde(), 3);
    Taste(g, Qt::Key_Delete);
    EXPECT_EQ(m_pZweite->GetStd(3), nullptr);
    Klick(g, 3, nach);
    Taste(g, Qt::Key_Insert);
    ASSERT_NE(m_pZweite->GetStd(5), nullptr);
    Taste(g, Qt::Key_F7);
    EXPECT_NE(m_pZweite->GetStd(5)->m_nFlags & CUntStd::kFixiert, 0);
    EXPECT_EQ(hist.size(), 2u);

    // The popup offers the commands with their states; fixing again frees it.
    QMenu menu;
    rahmen->GetSicht()->FillPopup(menu);
    QAction* fix = menu.findChild<QAction*>("31017");
    ASSERT_NE(fix, nullptr);
    EXPECT_TRUE(fix->isEnabled());
    QAction* setzen = menu.findChild<QAction*>("31006");
    ASSERT_NE(setzen, nullptr);
    EXPECT_FALSE(setzen->isEnabled());  // the cell holds a lesson
    fix->trigger();
    EXPECT_EQ(m_pZweite->GetStd(5)->m_nFlags & CUntStd::kFixiert, 0);
    delete rahmen;
    ThePlanListen().Clear();
}

TEST_F(PlanungsRahmenTest, NothingOpensWithoutClassesOrInMinuteMode)
{
    // No lessons and no elements at all.
    TheUntListe().DeleteAll();
    fixture::Leeren();
    m_Frame.OnBefehl(30027);
    QApplication::processEvents();
    EXPECT_EQ(m_Frame.MdiArea()->subWindowList().size(), 0);
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("Kein nicht ignorierter Unterricht"), std::string::npos);

    Schule();
    TheMinutenEinstellungen().m_bMinutenModus = true;
    m_Frame.OnBefehl(30028);
    QApplication::processEvents();
    EXPECT_EQ(m_Frame.MdiArea()->subWindowList().size(), 0);
}

}  // namespace
