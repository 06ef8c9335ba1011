// The period planning's commands as the main frame runs them: 30280 opens
// the focus-period planning once, refuses it while periods exist, and the
// focus-period calendar opens in focus mode for its focus period.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/ui/mainframe.h"
#include "app/ui/sjkalenderrahmen.h"
#include "app/ui/spezialrahmen.h"
#include "calendar/fensterperfin.h"
#include "calendar/ui/schuljkalender_schwerp.h"
#include "document/fenster_sjkalender.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/fixture.h"
#include "support/testenv.h"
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

    CVorlagenTestUmfeld m_Umfeld{"perfinbefehle_ui", nullptr};
    CHDoc* m_pDoc = nullptr;
    CMainFrame m_Frame{*m_Umfeld.app};
};

TEST_F(PerFinBefehleTest, FocusPlanningOpensOnceAndItsCalendarInFocusMode)
{
    const int vorher = Fenster();
    EXPECT_TRUE(m_Frame.OnBefehl(30280));
    QApplication::processEvents();
    CSpezialRahmen* rahmen = CSpezialRahmen::Offen("CChildFramePerFin");
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Schwerpunktbildung"));
    EXPECT_TRUE(m_Frame.OnBefehl(30280));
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

}  // namespace
