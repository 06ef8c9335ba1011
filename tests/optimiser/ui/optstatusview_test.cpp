// The status view of a run and the optimised-plans list: a small school run
// with the view open, the pause button's two states, cancelling without a
// run, and a chosen plan taken back when the window closes unconfirmed.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "base/meldung.h"
#include "base/ui/zeichenfenster.h"
#include "grid/ui/vsflexgrid.h"
#include "optimiser/kleinlauf.h"
#include "optimiser/optstatus.h"
#include "optimiser/ui/optstatusview.h"
#include "support/testenv.h"
#include "support/ui/gittersicht.h"

namespace {

class OptStatusViewTest : public KleinLaufTest {
protected:
    void TearDown() override
    {
        m_pAnsicht.reset();
        SetOptPlaeneOeffner({});
        KleinLaufTest::TearDown();
    }
    // Every run opens the view (as the window does).
    void AnsichtBeimLauf()
    {
        SetOptPlaeneOeffner([this] {
            if (m_pAnsicht) return;
            m_pAnsicht = std::make_unique<COptStatus>();
            m_pAnsicht->OnInitialUpdate();
            ++m_nGeoeffnet;
        });
    }
    COptErgebnis LaufMitPlaenen(int plaene)
    {
        TheOptEinstellungen().m_nPlaeneJeSerie = plaene;
        TheOptEinstellungen().m_nSchritteJePlan = 1;
        return Lauf('A');
    }

    std::unique_ptr<COptStatus> m_pAnsicht;
    int m_nGeoeffnet = 0;
};

TEST_F(OptStatusViewTest, ARunShowsItsViewAndEndsWithTheStoredPlans)
{
    AnsichtBeimLauf();
    LaufMitPlaenen(3);
    ASSERT_TRUE(m_pAnsicht);
    EXPECT_EQ(m_nGeoeffnet, 1);
    EXPECT_EQ(TheOptimierung().m_pStatus, m_pAnsicht.get());
    const int gespeichert = OptGespeichertePlaene(TheOptimierung().m_Ergebnisse);
    ASSERT_GE(gespeichert, 1);
    CVSFlexGrid& grid = m_pAnsicht->Grid();
    EXPECT_EQ(grid.GetRows(), gespeichert + 1);
    EXPECT_EQ(grid.GetTextMatrix(1, 0), "Bester Plan");
    EXPECT_EQ(grid.GetTextMatrix(0, 1), "Bewertung");
    EXPECT_EQ(grid.GetTextMatrix(1, 1), OptErgebnisZellen(TheOptimierung().m_Ergebnisse.m_aBeste[0])[0]);
    if (gespeichert > 1) {
        EXPECT_EQ(grid.GetTextMatrix(2, 0), "2. Plan");
    }
    EXPECT_EQ(m_pAnsicht->Statuszeile()->text(), QStringLiteral("Optimierung fertig"));
    EXPECT_FALSE(m_pAnsicht->PauseKnopf()->isVisibleTo(m_pAnsicht.get()));
    EXPECT_TRUE(m_pAnsicht->OkKnopf()->isVisibleTo(m_pAnsicht.get()));
    EXPECT_EQ(m_pAnsicht->OkKnopf()->text(), QStringLiteral("Ok"));
    // The view goes: the controller forgets it.
    m_pAnsicht.reset();
    EXPECT_EQ(TheOptimierung().m_pStatus, nullptr);
}

TEST_F(OptStatusViewTest, PressingPauseTwicePausesAndContinues)
{
    COptimierung::SetPlanung(COptimierung::kPlanungLauf);
    COptStatus ansicht;
    ansicht.OnInitialUpdate();
    ansicht.show();
    EXPECT_FALSE(ansicht.ListenModus());
    EXPECT_EQ(ansicht.PauseKnopf()->text(), QStringLiteral("Sofort"));
    EXPECT_EQ(ansicht.Grid().GetRows(), TheOptimierung().m_nPlaeneJeSerie + 3);
    EXPECT_EQ(ansicht.Grid().GetTextMatrix(1, 0), "Laufender Stundenplan :");
    EXPECT_EQ(gittersicht::Fehler(ansicht.Grid()), "");
    QTest::mouseClick(ansicht.PauseKnopf(), Qt::LeftButton);
    EXPECT_EQ(ansicht.PauseKnopf()->text(), QStringLiteral("Fortsetzen"));
    EXPECT_NE(TheOptimierung().m_nLaufFlags & COptimierung::kPause, 0);
    EXPECT_TRUE(ansicht.Statuszeile()->text().startsWith(QStringLiteral("Optim. angehalten")));
    QTest::mouseClick(ansicht.PauseKnopf(), Qt::LeftButton);
    EXPECT_EQ(ansicht.PauseKnopf()->text(), QStringLiteral("Sofort"));
    EXPECT_EQ(TheOptimierung().m_nLaufFlags & COptimierung::kPause, 0);
    COptimierung::SetPlanung(0);
}

TEST_F(OptStatusViewTest, CancellingWithoutARunClosesTheWindow)
{
    COptStatus ansicht;
    ansicht.OnInitialUpdate();
    EXPECT_TRUE(ansicht.ListenModus());
    QSignalSpy zu(&ansicht, &COptStatus::schliessen);
    ansicht.OnCancel();
    EXPECT_EQ(zu.count(), 1);
    EXPECT_TRUE(TheOptimierung().Gestoppt());
}

TEST_F(OptStatusViewTest, AnotherPlanChosenButNotConfirmedIsTakenBackOnClose)
{
    LaufMitPlaenen(4);
    COptErgebnisse& erg = TheOptimierung().m_Ergebnisse;
    ASSERT_GE(OptGespeichertePlaene(erg), 2) << "the run should keep two different plans";
    const int geladen = erg.m_nGeladen;
    testenv::Meldungen().Clear();
    auto ansicht = std::make_unique<COptStatus>();
    ansicht->OnInitialUpdate();
    ansicht->show();
    ansicht->Grid().SetRow(2);
    QTest::mouseClick(ansicht->UebernehmenKnopf(), Qt::LeftButton);
    EXPECT_EQ(erg.m_nGeladen, 1);
    ansicht->OnDestroy();  // its frame closes
    ansicht.reset();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, MeldungText(10525));
    EXPECT_EQ(erg.m_nGeladen, geladen);
}

TEST_F(OptStatusViewTest, ConfirmingAnotherPlanKeepsIt)
{
    LaufMitPlaenen(4);
    COptErgebnisse& erg = TheOptimierung().m_Ergebnisse;
    ASSERT_GE(OptGespeichertePlaene(erg), 2);
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDOK;
    COptStatus ansicht;
    ansicht.OnInitialUpdate();
    ansicht.show();
    QSignalSpy zu(&ansicht, &COptStatus::schliessen);
    EXPECT_EQ(gittersicht::Fehler(ansicht.Grid()), "");
    ansicht.Grid().SetRow(2);
    ansicht.OnPlanApply();
    QTest::mouseClick(ansicht.OkKnopf(), Qt::LeftButton);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(erg.m_nGeladen, 1);
    EXPECT_EQ(zu.count(), 1);
}

}  // namespace
