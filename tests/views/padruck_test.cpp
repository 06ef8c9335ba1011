// The printout of the break-supervision plan: the block per element with
// the grid copied under the fixed-row headings, the teachers without a
// supervision left out only when several are printed, and the dialog's
// cancel leaving the plan as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/gridkern.h"
#include "model/gang.h"
#include "report/liste.h"
#include "substitution/paplan.h"
#include "support/fixture.h"
#include "support/listenzeilen.h"
#include "views/ansichtenverw.h"
#include "views/padruck.h"

namespace {

class PaDruckTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        CAufsichtEintrag eintrag;
        eintrag.m_strName = "Hugo";
        eintrag.m_pElement = m_Schule.hugo;
        eintrag.m_nWochentag = 1;
        eintrag.m_nPause = 1;
        m_Schule.aula->m_aAufsichten.push_back(eintrag);

        // Across: heading row 0, two plan rows, four columns; the refill
        // writes the current element's name into the plan rows.
        m_Grid.SetRows(3);
        m_Grid.SetCols(4);
        const char* kopf[] = {"Pause", "Mo", "Di", "Mi"};
        for (int s = 0; s < 4; ++s) m_Grid.SetTextMatrix(0, s, kopf[s]);
        m_Plan.m_pGrid = &m_Grid;
        m_Plan.m_bQuer = true;
        m_Plan.m_nDruckAnzahl = 2;
        m_Plan.m_fnFuellen = [this] {
            ++m_nFuellungen;
            for (int z = 1; z < 3; ++z) {
                m_Grid.SetTextMatrix(z, 0, std::to_string(z));
                m_Grid.SetTextMatrix(z, 1, m_Plan.m_pAktElement != nullptr ? m_Plan.m_pAktElement->m_strName : "");
            }
        };
        m_Plan.m_pAktElement = m_Schule.schmidt;
    }
    void TearDown() override
    {
        TheAnsichtenVerw().m_ElementAuswahl.m_apElemente.clear();
        SchulTest::TearDown();
    }
    void Auswahl(std::vector<CElement*> elemente) { TheAnsichtenVerw().m_ElementAuswahl.m_apElemente = std::move(elemente); }
    std::vector<std::string> Drucken()
    {
        CListe& liste = PaListeAnlegen(m_Plan);
        EXPECT_EQ(liste.m_strTitel, "Pausenaufsichten");
        EXPECT_TRUE(PaDruVordialog(m_Plan, [](CSchrift& schrift) {
            schrift.m_nGroesse = 120;
            return true;
        }));
        return ListenZeilen(liste, 4);
    }

    CGridKern m_Grid;
    CPaPlan m_Plan;
    int m_nFuellungen = 0;
};

TEST_F(PaDruckTest, BlockJeElementMitDenZeilenDesPlans)
{
    Auswahl({m_Schule.hugo, m_Schule.maier});
    const std::vector<std::string> zeilen = Drucken();
    // Maier has no supervision and is one of two: left out.
    const std::vector<std::string> erwartet = {"Hugo|" + m_Schule.hugo->m_strLangname + "||", "1|Hugo||", "2|Hugo||"};
    EXPECT_EQ(zeilen, erwartet);
    EXPECT_EQ(m_Plan.m_DruckSchrift.m_nGroesse, 120);
    // Back on the element it showed before, refilled for it.
    EXPECT_EQ(m_Plan.m_pAktElement, m_Schule.schmidt);
    EXPECT_EQ(m_Grid.GetTextMatrix(1, 1), "Schmidt");
    // The heading row carries the fixed row's texts.
    const CListeTeil& teil = PaListe(m_Plan)->TeilAt(2);
    ASSERT_EQ(teil.zeilenGruppen.size(), 1U);
    EXPECT_EQ(teil.zeilenGruppen[0]->zellen.size(), 4U);

    // The window's command builds the same into a new list.
    const CListe* liste = PaDruckBefehl(m_Plan, [](CSchrift&) { return true; });
    ASSERT_EQ(liste, PaListe(m_Plan));
    EXPECT_EQ(ListenZeilen(*liste, 4), erwartet);
}

TEST_F(PaDruckTest, EinzelnerLehrerOhneAufsichtUndNichtGedruckte)
{
    Auswahl({m_Schule.maier});
    EXPECT_EQ(Drucken().size(), 3U);

    m_Schule.hugo->m_nFlags1 |= CElement::kNichtDrucken;
    Auswahl({m_Schule.hugo});
    EXPECT_TRUE(Drucken().empty());
}

TEST_F(PaDruckTest, AbbruchLaesstDenPlanWieErWar)
{
    Auswahl({m_Schule.hugo});
    m_Plan.m_cArt = CPaPlan::kGang;
    EXPECT_EQ(PaDruckBefehl(m_Plan, [](CSchrift&) { return false; }), nullptr);
    EXPECT_EQ(TheAnsichtenVerw().m_ElementAuswahl.GetArt(), CPaPlan::kGang);
    m_Plan.m_cArt = CPaPlan::kLehrer;
    CListe& liste = PaListeAnlegen(m_Plan);
    EXPECT_FALSE(PaDruVordialog(m_Plan, [](CSchrift&) { return false; }));
    EXPECT_TRUE(liste.m_zeilen.empty());
    EXPECT_EQ(m_Plan.m_pAktElement, m_Schule.schmidt);
    EXPECT_FALSE(m_Plan.m_bDruckt);
    EXPECT_EQ(m_nFuellungen, 0);
}

TEST_F(PaDruckTest, AufrechtDruckt)
{
    // Upright: three heading rows, rows from 3, columns 0 to the count.
    m_Plan.m_bQuer = false;
    m_Plan.m_nDruckAnzahl = 1;
    m_Grid.SetRows(5);
    m_Plan.m_fnFuellen = [this] {
        m_Grid.SetTextMatrix(3, 0, "1.");
        m_Grid.SetTextMatrix(3, 1, "x");
        m_Grid.SetTextMatrix(3, 2, "nicht");
        m_Grid.SetTextMatrix(4, 0, "2.");
    };
    Auswahl({m_Schule.aula});
    m_Plan.m_cArt = CPaPlan::kGang;
    const std::vector<std::string> zeilen = Drucken();
    ASSERT_EQ(zeilen.size(), 3U);
    EXPECT_EQ(zeilen[1], "1.|x||");
    EXPECT_EQ(zeilen[2], "2.|||");
    EXPECT_EQ(m_Plan.m_pAktGang, m_Schule.aula);
    EXPECT_EQ(PaListe(m_Plan)->TeilAt(2).zeilenGruppen.size(), 3U);
}

}  // namespace
