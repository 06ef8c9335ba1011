// The room optimisation's dialog: its options as it opens, the start button
// that runs the optimisation and takes the capacity box over, and the next
// click that closes it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>

#include "base/ui/zeichenfenster.h"
#include "model/opteinstellungen.h"
#include "model/planungszustand.h"
#include "model/raumzuordnung.h"
#include "model/untliste.h"
#include "optimiser/raumoptimierung.h"
#include "optimiser/ui/raumoptdlg.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/untlisteschule.h"

namespace {

class RaumOptDlgTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetZeitraster(5, 6, 0);
        SetPlanVorbereitung(2);
    }
    void TearDown() override
    {
        TheRaumOptimierung().Vergessen();
        TheUntListe().DeleteAll();
        SetPlanVorbereitung(0);
        SchulTest::TearDown();
    }
};

TEST_F(RaumOptDlgTest, StartRunsOnceAndTheNextClickCloses)
{
    CUnt& unt = untlisteschule::Neu(1, {m_Schule.k1a});
    CUntRaumZeile zeile;
    zeile.m_pRaum = m_Schule.r101;
    unt.m_aRaumZeilen.push_back(zeile);
    unt.m_nStunden = 1;
    unt.m_nRaumStunden = 1;
    unt.m_aStd.resize(3);
    unt.m_aStd[0].m_nStunde = 2;
    unt.m_aStd[0].m_apRaeume.assign(1, nullptr);
    m_Schule.k1a->m_aSlots[2].m_pUnt = &unt;
    TheOptEinstellungen().m_nRaumKapazitaet = 1;

    CRaumOptDlg dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Raum-Optimierung"));
    // The start button holds its whole text.
    EXPECT_EQ(dialog.StartKnopf()->text(), QStringLiteral("Start Raum-Optimierung"));
    EXPECT_GE(dialog.StartKnopf()->width(), dialog.StartKnopf()->fontMetrics().horizontalAdvance(dialog.StartKnopf()->text()));
    EXPECT_TRUE(dialog.Fixierte()->isChecked());
    EXPECT_TRUE(dialog.Dislozierte()->isChecked());
    EXPECT_TRUE(dialog.Kapazitaet()->isChecked());
    dialog.Kapazitaet()->setChecked(false);
    QTest::mouseClick(dialog.StartKnopf(), Qt::LeftButton);
    EXPECT_EQ(dialog.Start().m_nZustand, CRaumOptStart::kBeendet);
    EXPECT_EQ(unt.m_aStd[0].m_apRaeume[0], m_Schule.r101);
    EXPECT_EQ(TheOptEinstellungen().m_nRaumKapazitaet, 0);
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(dialog.StartKnopf(), Qt::LeftButton);
    EXPECT_EQ(dialog.Start().m_nZustand, CRaumOptStart::kSchliessen);
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
