// The period planning's commands as the main frame runs them: befehl::kSchwerpunktBildung opens
// the focus-period planning once, refuses it while periods exist, and the
// focus-period calendar opens in focus mode for its focus period; the
// planning frame's toolbar with its filter drop-down and focus combo box.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "app/ui/mainframe.h"
#include "app/ui/perfinbefehle.h"
#include "base/standardbefehle.h"
#include "substitution/ui/sjkalenderrahmen.h"
#include "views/ui/spezialrahmen.h"
#include "document/ui/toolbarex.h"
#include "calendar/fenster_sjkalender.h"
#include "calendar/fensterperfin.h"
#include "calendar/ui/schuljkalender_schwerp.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/vorlagen_testapp.h"

namespace {

class PerFinBefehleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        SpezialRahmenAnmelden();
        SjKalenderRahmenAnmelden();
        PerFinRahmenAnmelden();
        testenv::Meldungen().Clear();
        testenv::SetSchuljahr(20260907, 20270604);
        CUnt* unt = TheUntListe().NewUnt();
        unt->m_nNummer = 7;
        m_Frame.show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        ThePerFin(1).Reset();
        ThePeriodenVerw().DeleteAll();
        m_Umfeld.manager->CloseAllDocuments();
        SpezialRahmenAbmelden();
        SetSjKalenderRahmen({});
        ResetFensterRecords();
        testenv::Meldungen().Clear();
        testenv::SetSchuljahr(0, 0);
        fixture::Leeren();
    }
    int Fenster() const { return static_cast<int>(m_Frame.MdiArea()->subWindowList().size()); }
    // The planning frame the command opens, with its own toolbar; null
    // when either is missing.
    CSpezialRahmen* PlanungOeffnen(int befehl)
    {
        if (!m_Frame.OnBefehl(befehl)) return nullptr;
        QApplication::processEvents();
        CSpezialRahmen* rahmen = CSpezialRahmen::Offen("CChildFramePerFin", befehl == befehl::kSchwerpunktBildung ? '1' : '0');
        return rahmen != nullptr && rahmen->GetToolBar() != nullptr ? rahmen : nullptr;
    }

    CVorlagenTestUmfeld m_Umfeld{"perfinbefehle_ui", nullptr};
    CHDoc* m_pDoc = nullptr;
    CFensterModuleGeladen m_AppUi;
    CMainFrame m_Frame{*m_Umfeld.app};
};

TEST_F(PerFinBefehleTest, FocusPlanningOpensOnceAndItsCalendarInFocusMode)
{
    const int vorher = Fenster();
    EXPECT_TRUE(m_Frame.OnBefehl(befehl::kSchwerpunktBildung));
    QApplication::processEvents();
    CSpezialRahmen* rahmen = CSpezialRahmen::Offen("CChildFramePerFin", '1');
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Schwerpunktbildung"));
    EXPECT_TRUE(m_Frame.OnBefehl(befehl::kSchwerpunktBildung));
    QApplication::processEvents();
    EXPECT_EQ(Fenster(), vorher + 1) << "a second command only activates";
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    CFensterPerFin& schwerpunkt = ThePerFin(1);
    CPerFinSchwerpunkt* sp = schwerpunkt.GetSchwerpunkt(1, true);
    schwerpunkt.OpenSchwerpunktKalender(*sp);
    QApplication::processEvents();
    ASSERT_NE(schwerpunkt.GetKalenderFenster(), nullptr);
    CSchuljKalenderSchwerp* kalender = m_Frame.findChild<CSchuljKalenderSchwerp*>();
    ASSERT_NE(kalender, nullptr);
    EXPECT_EQ(kalender->Schwerpunkt(), sp);
    EXPECT_TRUE(kalender->Kalender().m_bFokusModus);
}

TEST_F(PerFinBefehleTest, FocusBarChoosesTheFocusPeriodAndFiltersDropDown)
{
    CSpezialRahmen* rahmen = PlanungOeffnen(befehl::kSchwerpunktBildung);
    ASSERT_NE(rahmen, nullptr);
    CToolBarEx* leiste = rahmen->GetToolBar();
    EXPECT_EQ(leiste->ButtonAktion(31121), nullptr) << "the focus bar has no blocking";
    ASSERT_NE(leiste->ButtonAktion(31120), nullptr);
    QAction* filter = leiste->ButtonAktion(31115);
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(filter->menu(), nullptr);
    emit filter->menu()->aboutToShow();
    ASSERT_EQ(filter->menu()->actions().size(), 4);
    EXPECT_EQ(filter->menu()->actions().front()->text(), QStringLiteral("Filter: Fach"));

    auto* box = qobject_cast<QComboBox*>(leiste->FindControl(31127));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->count(), 1);
    EXPECT_EQ(box->itemText(0), QStringLiteral("SP1"));
    // A new focus period joins the box and becomes the current one.
    CFensterPerFin& fenster = ThePerFin(1);
    ASSERT_TRUE(rahmen->BefehlAusfuehren(31125));
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(fenster.m_nAktSchwerpunkt, 2);
    EXPECT_EQ(box->currentIndex(), 1);
    // Choosing the first makes it current again.
    box->setCurrentIndex(0);
    emit box->activated(0);
    EXPECT_EQ(fenster.m_nAktSchwerpunkt, 1);
}

TEST_F(PerFinBefehleTest, YearPlanningBarCarriesTheRowCommands)
{
    CSpezialRahmen* rahmen = PlanungOeffnen(befehl::kJahresPeriodenPlanung);
    ASSERT_NE(rahmen, nullptr);
    CToolBarEx* leiste = rahmen->GetToolBar();
    for (const int befehl : {31033, 31035, 31036, 31034, 31078, 31117, 31114, 31116}) {
        EXPECT_NE(leiste->ButtonAktion(befehl), nullptr) << befehl;
    }
    EXPECT_EQ(leiste->FindControl(31127), nullptr);
    EXPECT_NE(leiste->ButtonAktion(31115)->menu(), nullptr);

    // The focus-period planning opens beside it; the year window keeps its
    // title and kind.
    CSpezialRahmen* schwerpunkt = PlanungOeffnen(befehl::kSchwerpunktBildung);
    ASSERT_NE(schwerpunkt, nullptr);
    EXPECT_NE(schwerpunkt, rahmen);
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Jahres - Perioden - Planung"));
    EXPECT_EQ(schwerpunkt->windowTitle(), QStringLiteral("Schwerpunktbildung"));
    EXPECT_EQ(CSpezialRahmen::Offen("CChildFramePerFin", '0'), rahmen);
}

}  // namespace
