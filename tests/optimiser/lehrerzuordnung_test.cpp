// The teacher assignment during the optimisation: its cost functions and
// category rule, and a run on a small generated school in which a lesson
// whose line holds the placeholder teacher gets the one qualified teacher.

#include <gtest/gtest.h>

#include <algorithm>

#include "model/daten.h"
#include "model/fa.h"
#include "model/koppzeile.h"
#include "model/lbef.h"
#include "model/le.h"
#include "model/optimiererdienste.h"
#include "model/opteinstellungen.h"
#include "model/planungszustand.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "optimiser/lehrerzuordnung.h"
#include "optimiser/optbericht.h"
#include "optimiser/optimierung.h"
#include "optimiser/raumersetzen.h"
#include "optimiser/slotbewertung.h"
#include "schulgenerator/schulgenerator.h"
#include "support/fixture.h"
#include "kleinlauf.h"

namespace {

TEST(LehrerZuordnungKosten, WorkloadCapacityAndCategory)
{
    CLe le;
    le.m_nLeFlagsB = 0;  // minimum and maximum given
    le.m_nWochenSoll = 20000;
    le.m_nWochenSollMax = 22000;
    struct Fall {
        int last;
        int delta;
        int kosten;
    };
    // Below the minimum 40 per hour; above the maximum the excess is
    // multiplied by 3, 4, 5, 6 or 10 by its size.
    for (const Fall& f : {Fall{20000, 0, 0}, Fall{19000, 0, 40}, Fall{15000, 0, 200}, Fall{22000, 0, 0},
                          Fall{22000, 999, 119}, Fall{22000, 1000, 160}, Fall{23000, 1000, 400},
                          Fall{27000, 0, 1200}, Fall{32000, 0, 4000}}) {
        SCOPED_TRACE(f.last + f.delta);
        EXPECT_EQ(CLehrerZuordnung::WorkloadCost(le, f.last, f.delta), f.kosten);
    }
    le.m_nLeFlagsB = CLe::kWochenSollLeer | CLe::kWochenSollMaxLeer;
    EXPECT_EQ(CLehrerZuordnung::WorkloadCost(le, 0, 50000), 0);

    EXPECT_EQ(CLehrerZuordnung::CapacityCost(0, 0), 250);
    EXPECT_EQ(CLehrerZuordnung::CapacityCost(-1, -1), 500);
    EXPECT_EQ(CLehrerZuordnung::CapacityCost(1, 1), 66 + 16);
    EXPECT_EQ(CLehrerZuordnung::CapacityCost(10, 4), 9 + 5);

    EXPECT_FALSE(CLehrerZuordnung::KategorieVertraeglich('B', 'B'));
    EXPECT_FALSE(CLehrerZuordnung::KategorieVertraeglich('3', '4'));
    EXPECT_FALSE(CLehrerZuordnung::KategorieVertraeglich('3', 'B'));
    EXPECT_FALSE(CLehrerZuordnung::KategorieVertraeglich('3', 0));
    EXPECT_TRUE(CLehrerZuordnung::KategorieVertraeglich('3', '3'));
    EXPECT_TRUE(CLehrerZuordnung::KategorieVertraeglich('A', 'B'));
    EXPECT_TRUE(CLehrerZuordnung::KategorieVertraeglich(0, 0));
}

TEST(LehrerZuordnungKosten, APartnerLessonFollowsTheCategoryRuleOfTheLessons)
{
    // Without swap restrictions only the lessons' category characters
    // decide: equal digits, or no digit and not the same letter.
    struct Fall {
        char a;
        char b;
        bool passt;
    };
    const CLehrerZuordnung zuordnung;
    for (const Fall& f : {Fall{0, 0, true}, Fall{'3', '3', true}, Fall{'3', '4', false}, Fall{'3', 0, false},
                          Fall{'B', 'B', false}, Fall{'A', 'B', true}, Fall{'B', 0, true}}) {
        CUnt unt;
        CUnt partner;
        unt.m_cKollision = f.a;
        partner.m_cKollision = f.b;
        EXPECT_EQ(zuordnung.PartnerPasst(unt, 0, partner, 0), f.passt) << f.a << '|' << f.b;
        EXPECT_EQ(zuordnung.PartnerPasst(partner, 0, unt, 0), f.passt) << f.b << '|' << f.a;
    }
}

class LehrerZuordnungLauf : public KleinLaufTest {
protected:
    void SetUp() override
    {
        KleinLaufTest::SetUp();
        COptEinstellungen& e = TheOptEinstellungen();
        e.m_nPlaeneJeSerie = 1;
        e.m_nSchritteJePlan = 3;
        e.m_nProzentKlassenstunden = 0;
        e.m_cStrategie = 'A';
        // A lesson with one line: its teacher gives way to the placeholder;
        // another teacher is the only one qualified for its subject.
        for (const auto& eintrag : TheUntListe().Unterrichte()) {
            if (eintrag->m_aKoppZeilen.size() == 1 && eintrag->m_apLe.size() == 1) {
                m_pUnt = eintrag.get();
                break;
            }
        }
        ASSERT_NE(m_pUnt, nullptr);
        m_pAlt = m_pUnt->m_apLe.front();
        m_pPlatzhalter = static_cast<CLe*>(fixture::NeuesElement('L', "?"));
        ASSERT_TRUE(IsLePlatzhalter(m_pPlatzhalter));
        m_pUnt->ReplaceLeInZeile(0, m_pAlt, m_pPlatzhalter);
        m_pUnt->m_aKoppZeilen[0].m_pVorLe = nullptr;
        const CFa* fa = m_pUnt->GetFa(m_pUnt->m_aKoppZeilen[0].m_nFaIndex);
        ASSERT_NE(fa, nullptr);
        for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
            auto* le = static_cast<CLe*>(element.get());
            if (le != m_pAlt && le != m_pPlatzhalter && m_pNeu == nullptr) m_pNeu = le;
        }
        ASSERT_NE(m_pNeu, nullptr);
        CLbef lbef;
        lbef.m_strFach = fa->m_strName;
        lbef.m_nFlags = CLbef::kVonLeer | CLbef::kBisLeer;
        m_pNeu->m_aLbef.push_back(lbef);
        SetPlanVorbereitung(0);
    }
    static void Lauf() { KleinLaufTest::Lauf('A'); }

    CUnt* m_pUnt = nullptr;
    CLe* m_pAlt = nullptr;
    CLe* m_pNeu = nullptr;
    CLe* m_pPlatzhalter = nullptr;
};

TEST_F(LehrerZuordnungLauf, ThePlaceholderGivesWayToTheQualifiedTeacher)
{
    Lauf();
    ASSERT_EQ(m_pUnt->m_apLe.size(), 1U);
    EXPECT_EQ(m_pUnt->m_apLe.front(), m_pNeu);
    // The lists of both teachers follow; a placeholder is not remembered.
    const auto& neu = m_pNeu->m_apUnterrichte;
    const auto& alt = m_pPlatzhalter->m_apUnterrichte;
    EXPECT_NE(std::find(neu.begin(), neu.end(), m_pUnt), neu.end());
    EXPECT_EQ(std::find(alt.begin(), alt.end(), m_pUnt), alt.end());
    EXPECT_EQ(m_pUnt->m_aKoppZeilen[0].m_pVorLe, nullptr);
    const CLehrerZuordnung& zuordnung = TheOptimierung().m_Zuordnung;
    EXPECT_FALSE(zuordnung.Aus());
    EXPECT_TRUE(zuordnung.m_bPlatzhalterZeilen);
    EXPECT_EQ(zuordnung.OffeneLehrer(*m_pUnt), 0);
    // Only the wanted and the qualified teachers are candidates.
    const std::vector<CLe*>* kandidaten = zuordnung.Kandidaten(*m_pUnt, 0);
    ASSERT_NE(kandidaten, nullptr);
    EXPECT_EQ(*kandidaten, std::vector<CLe*>{m_pNeu});
}

TEST_F(LehrerZuordnungLauf, NoAssignmentLeavesThePlaceholderToAssign)
{
    TheOptEinstellungen().m_bLehrerZuordnung = true;
    Lauf();
    EXPECT_EQ(m_pUnt->m_apLe.front(), m_pPlatzhalter);
    EXPECT_TRUE(TheOptimierung().m_Zuordnung.Aus());
    EXPECT_EQ(TheOptimierung().m_Zuordnung.OffeneLehrer(*m_pUnt), 0);
}

TEST_F(LehrerZuordnungLauf, WithoutAQualifiedTeacherTheLineStaysOpen)
{
    m_pNeu->m_aLbef.clear();
    Lauf();
    EXPECT_EQ(m_pUnt->m_apLe.front(), m_pPlatzhalter);
    const CLehrerZuordnung& zuordnung = TheOptimierung().m_Zuordnung;
    EXPECT_EQ(zuordnung.Kandidaten(*m_pUnt, 0), nullptr);
    EXPECT_EQ(zuordnung.OffeneLehrer(*m_pUnt), 1);
    ASSERT_NE(TheNachsetzDienste().m_pOffeneLehrer, nullptr);
    EXPECT_EQ(TheNachsetzDienste().m_pOffeneLehrer(*m_pUnt), 1);
}

}  // namespace
