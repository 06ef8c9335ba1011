// The diagnosis window's two views offscreen: opening computes every check,
// choosing a line fills the defect list, choosing a defect makes its lesson
// current, the minimum weight lists the lines again, the week moves within
// the school year and the check list is copied as text.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "grid/ui/vsflexgrid.h"
#include "model/daten.h"
#include "model/optimiererdienste.h"
#include "model/planungszustand.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "optimiser/optimierung.h"
#include "optimiser/uzeitpruefer.h"
#include "planning/diagfenster.h"
#include "planning/ui/diagansichten.h"
#include "support/fixture.h"
#include "support/folgschule.h"
#include "support/testenv.h"
#include "support/ui/gittersicht.h"

namespace {

constexpr int DiagUiSlot(int tag, int periode) { return (tag - 1) * 6 + periode; }

class DiagAnsichtTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240902, 20250630);
        m_pVorher = OptimiererAnmelden();
        SetPlanVorbereitung(0);
        TheDiagFenster().Reset();
    }
    void TearDown() override
    {
        TheDiagFenster().Reset();
        SetPlanVorbereitung(0);
        SetOptimiererDienste(m_pVorher);
        TheUntListe().m_apPlanListe.clear();
        TheUntListe().DeleteAll();
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }
    // The row of the check list that shows the line of the check and kind.
    static int ZeileVon(int pruefung, char art)
    {
        for (const CDiagZeile& z : TheDiagFenster().m_aZeilen) {
            if (z.nPruefung == pruefung && z.cArt == art) return z.nZeile;
        }
        return -1;
    }
    IOptimiererDienste* m_pVorher = nullptr;
};

TEST_F(DiagAnsichtTest, OpeningComputesTheListAndChoosingLinesAndDefectsFollows)
{
    folgschule::Geplant(4, 2, {DiagUiSlot(1, 1)}, m_Schule.k1a, m_Schule.hugo);
    folgschule::Geplant(5, 1, {DiagUiSlot(1, 1)}, m_Schule.k1b, m_Schule.hugo);
    CUnt& offen = folgschule::Geplant(6, 1, {}, m_Schule.k2a, m_Schule.maier);
    CDiagAnsicht ansicht;
    ansicht.resize(800, 600);
    ansicht.show();
    ansicht.OnInitialUpdate();
    CVSFlexGrid& liste = *ansicht.m_pListe->m_pGrid;
    ASSERT_GT(liste.GetRows(), 5);
    EXPECT_EQ(QString::fromStdString(liste.GetTextMatrix(0, 3)), QString::fromUtf8("Diagnose"));
    // Opening computed every line: the unplaced line shows its count.
    const int nichtVerplant = ZeileVon(1, 'U');
    ASSERT_GT(nichtVerplant, 0);
    EXPECT_EQ(QString::fromStdString(liste.GetTextMatrix(nichtVerplant, 2)), "2");
    EXPECT_EQ(QString::fromStdString(liste.GetTextMatrix(nichtVerplant, 3)), QString::fromUtf8("Nicht verplant"));

    // Choosing the teacher collision fills the defect list.
    const int kollision = ZeileVon(14, 'L');
    ASSERT_GT(kollision, 0);
    liste.ZelleWaehlen(kollision, 3);
    CVSFlexGrid& fehler = *ansicht.m_pFehler->m_pGrid;
    ASSERT_EQ(fehler.GetRows(), 2);
    EXPECT_EQ(QString::fromStdString(fehler.GetTextMatrix(1, 0)), "Hugo");
    EXPECT_TRUE(ansicht.m_pFehler->m_pAnzahl->text().endsWith(": 1"));
    // Both grids show their headings and rows.
    EXPECT_EQ(gittersicht::Fehler(liste), "");
    EXPECT_EQ(gittersicht::Fehler(fehler), "");

    // Choosing the unplaced line selects its first defect; choosing the
    // second makes that lesson current.
    liste.ZelleWaehlen(nichtVerplant, 3);
    ASSERT_EQ(fehler.GetRows(), 3);
    EXPECT_NE(TheDaten().m_pAktUnt, &offen);
    fehler.ZelleWaehlen(2, 0);
    EXPECT_EQ(TheDaten().m_pAktUnt, &offen);
    EXPECT_EQ(TheDiagFenster().m_Bild.nMarkZeile, 2);

    // Copy: tab-separated rows, the heading first.
    ansicht.m_pListe->Kopieren();
    const QString text = QApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith("\t"));
    EXPECT_EQ(text.count('\n'), liste.GetRows());
}

TEST_F(DiagAnsichtTest, MinimumWeightListsTheLinesAgainAndTheWeekMoves)
{
    folgschule::Geplant(1, 1, {DiagUiSlot(1, 1)}, m_Schule.k1a, m_Schule.hugo);
    CDiagAnsicht ansicht;
    ansicht.OnInitialUpdate();
    CVSFlexGrid& liste = *ansicht.m_pListe->m_pGrid;
    const int vorher = liste.GetRows();
    ansicht.m_pListe->m_pMinGewicht->setText("");
    ansicht.m_pListe->m_pMinGewicht->textEdited("4");
    EXPECT_EQ(TheDiagFenster().m_nMinGewicht, 4);
    EXPECT_LT(liste.GetRows(), vorher);

    const int von = TheDiagFenster().m_Woche.m_Von.GetTag();
    ansicht.m_pListe->m_pVor->click();
    EXPECT_EQ(TheDiagFenster().m_Woche.m_Von.GetTag(), von + 7);
    EXPECT_FALSE(ansicht.m_pListe->m_pWoche->text().isEmpty());
}

}  // namespace
