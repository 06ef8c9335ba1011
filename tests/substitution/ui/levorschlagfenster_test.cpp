// The teacher-proposal panes offscreen on the small school: the stand-by
// window's and the break-supervision window's cell changes refill the
// proposals, the heading names the cell, and the rows carry the colours of
// the teacher on duty and of those who cannot take it.

#include <gtest/gtest.h>

#include <QLabel>

#include <memory>
#include <string>
#include <vector>

#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/gang.h"
#include "model/le.h"
#include "substitution/bereitschaften.h"
#include "substitution/padaten.h"
#include "substitution/paersatz.h"
#include "substitution/paplan.h"
#include "substitution/ui/bergrid.h"
#include "substitution/ui/levorschlag_form.h"
#include "substitution/ui/levorschlag_grid.h"
#include "substitution/ui/pagrid.h"
#include "support/fixture.h"
#include "support/paaufsicht.h"
#include "support/stpelschule.h"
#include "support/testenv.h"

namespace {

class LeVorschlagFensterTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        for (CLe* le : {m_Schule.hugo, m_Schule.maier, m_Schule.schmidt}) {
            if (le->m_aSlots.size() < 31) le->m_aSlots.Dimensionieren(30);
            le->m_nBereitschaftMax = 2;
        }
        TheBereitschaften().Reset();
        ThePaDaten().Reset();
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        m_pForm.reset();
        m_pVorschlag.reset();
        m_pBerGrid.reset();
        m_pPaGrid.reset();
        TheBereitschaften().Reset();
        TheBereitschaften().m_bGeaendert = false;
        ThePaDaten().Reset();
        ThePaPlan().m_pAktGang = nullptr;
        ThePaPlan().m_cArt = CPaPlan::kLehrer;
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    void VorschlagOeffnen(char art)
    {
        m_pVorschlag = std::make_unique<CLeVorschlagGrid>(art);
        m_pForm = std::make_unique<CLeVorschlagForm>(art);
        m_pForm->SetGrid(m_pVorschlag.get());
    }
    // The teacher column of the proposal rows.
    std::vector<std::string> Lehrer() const
    {
        std::vector<std::string> namen;
        const CVSFlexGridEx& g = m_pVorschlag->Grid();
        for (int z = 1; z < g.GetRows(); ++z) namen.push_back(g.GetTextMatrix(z, 0));
        return namen;
    }
    int Farbe(grid::Zelle art, int zeile) const { return m_pVorschlag->Grid().GetCellPropertyAt(art, zeile, 1); }

    // Every teacher teaches the first period of Monday and Tuesday.
    void Morgenstunden()
    {
        for (CLe* le : {m_Schule.hugo, m_Schule.maier, m_Schule.schmidt}) {
            for (const int slot : {1, 7}) {
                CUnt& unt = m_Unterrichte.Neu(1, {m_Schule.k1a}, {le});
                stpelschule::Unterrichte::Platziere(unt, 0, slot, {le});
            }
        }
    }

    stpelschule::Unterrichte m_Unterrichte;
    std::unique_ptr<CBerGrid> m_pBerGrid;
    std::unique_ptr<CPaGrid> m_pPaGrid;
    std::unique_ptr<CLeVorschlagGrid> m_pVorschlag;
    std::unique_ptr<CLeVorschlagForm> m_pForm;
};

}  // namespace

TEST_F(LeVorschlagFensterTest, StandByProposalsFollowTheStandByGridsCell)
{
    Morgenstunden();
    TheBereitschaften().Build();
    TheBereitschaften().AddEintrag(2, 3, m_Schule.maier);
    m_pBerGrid = std::make_unique<CBerGrid>();
    m_pBerGrid->Redraw();
    VorschlagOeffnen('B');
    EXPECT_EQ(m_pVorschlag->objectName(), "CLeVorschlagGridBer");
    EXPECT_EQ(m_pForm->objectName(), "CLeVorschlagFormBer");
    const CVSFlexGridEx& g = m_pVorschlag->Grid();
    ASSERT_EQ(g.GetCols(), 8);
    EXPECT_EQ(g.GetTextMatrix(0, 0), "Lehrer");
    EXPECT_EQ(g.GetTextMatrix(0, 1), "Bewertung");
    EXPECT_EQ(g.GetTextMatrix(0, 3), "Woche");
    // Monday period 2 (periods are rows), next to everybody's lesson: Maier
    // with his duty of the week last.
    m_pBerGrid->Grid().ZelleWaehlen(2, 1);
    EXPECT_EQ(m_pForm->Titel().toStdString().rfind("Bereitschaft ", 0), 0U);
    EXPECT_EQ(Lehrer(), (std::vector<std::string>{"Hugo", "Schmidt", "Maier"}));

    // Tuesday period 3 in the stand-by grid (days are columns): Maier is
    // on duty there, shown in parentheses on green and in grey.
    m_pBerGrid->Grid().ZelleWaehlen(3, 2);
    EXPECT_EQ(TheBereitschaften().m_nAktTag, 2);
    // The cell's slot and its duty's teacher become current.
    EXPECT_EQ(TheDaten().m_nAktStunde, 9);
    EXPECT_EQ(TheDaten().GetAktElement('L'), m_Schule.maier);
    EXPECT_EQ(Lehrer(), (std::vector<std::string>{"Hugo", "Schmidt", "(Maier)"}));
    EXPECT_EQ(Farbe(grid::Zelle::Hintergrund, 3), CLeVorschlagGrid::kFarbeImDienst);
    EXPECT_EQ(Farbe(grid::Zelle::Vordergrund, 3), CLeVorschlagGrid::kFarbeUnmoeglich);
    EXPECT_NE(Farbe(grid::Zelle::Hintergrund, 1), CLeVorschlagGrid::kFarbeImDienst);
    EXPECT_NE(m_pForm->Titel(), QString());

    // Gone, the proposal grid is no longer refreshed by the window.
    m_pForm.reset();
    m_pVorschlag.reset();
    EXPECT_FALSE(TheBereitschaften().m_fnVorschlag);
    m_pBerGrid->Grid().ZelleWaehlen(2, 2);
}

TEST_F(LeVorschlagFensterTest, SupervisionProposalsFollowTheBreakSupervisionGridsCell)
{
    testpa::Aufsicht(*m_Schule.aula, 1, 3, 10, m_Schule.hugo);
    ASSERT_TRUE(PausenaufsichtOeffnen());
    ThePaPlan().m_cArt = CPaPlan::kGang;
    ThePaPlan().m_pAktGang = m_Schule.aula;
    m_pPaGrid = std::make_unique<CPaGrid>();
    m_pPaGrid->Redraw();
    VorschlagOeffnen('P');
    EXPECT_EQ(m_pVorschlag->objectName(), "CLeVorschlagGridPA");
    // Rows 3.. are the days, columns the breaks: Monday break 3 holds the
    // supervision, Tuesday break 3 none.
    m_pPaGrid->Grid().ZelleWaehlen(3, 3);
    EXPECT_EQ(m_pForm->Titel().toStdString().rfind("Pausenaufsicht Aula ", 0), 0U);
    // All rate alike: the teachers' order.
    EXPECT_EQ(Lehrer(), (std::vector<std::string>{"(Hugo)", "Maier", "Schmidt"}));
    EXPECT_EQ(m_pVorschlag->Grid().GetTextMatrix(0, 5), "Hinweise");
    EXPECT_EQ(Farbe(grid::Zelle::Hintergrund, 1), CLeVorschlagGrid::kFarbeImDienst);

    m_pPaGrid->Grid().ZelleWaehlen(4, 3);
    EXPECT_EQ(m_pForm->Titel(), "Keine Aufsicht");
    EXPECT_TRUE(Lehrer().empty());
}
