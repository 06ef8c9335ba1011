// The planning windows as the main frame opens them: command 30027 opens the
// planning dialog on the program's current lesson with the grid view between
// its panes, closing it gives the grid's state back to the descriptor, and
// without classes or in minute mode nothing opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>

#include "app/ui/mainframe.h"
#include "app/ui/planungsrahmen.h"
#include "document/fenster_planung.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/minuteneinstellungen.h"
#include "model/untliste.h"
#include "optimiser/besterslot.h"
#include "planning/pdlg.h"
#include "planning/ui/pdlgflex.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/vorlagen_testapp.h"

namespace {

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
