// Editing the break supervisions from the window's grid on the small
// school: cells to supervisions, typing teachers and corridors, minutes over
// a selection, the collision question, the two buttons and the summaries.

#include <gtest/gtest.h>

#include <string>

#include "model/aktuelleperiode.h"
#include "model/gang.h"
#include "model/le.h"
#include "substitution/padaten.h"
#include "substitution/paeingabe.h"
#include "substitution/paplan.h"
#include "support/fixture.h"
#include "support/paaufsicht.h"
#include "support/testenv.h"

namespace {

class PaEingabeTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        for (CLe* le : {m_Schule.hugo, m_Schule.maier, m_Schule.schmidt})
            if (le->m_aSlots.size() < 31) le->m_aSlots.Dimensionieren(30);
        daten().Reset();
        daten().BuildLehrer();
        m_pHalle = static_cast<CGang*>(fixture::NeuesElement('H', "Halle"));
        plan().m_cArt = CPaPlan::kGang;
        plan().m_pAktGang = m_Schule.aula;
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        daten().Reset();
        plan().m_pAktGang = nullptr;
        plan().m_pAktLehrer = nullptr;
        plan().m_cArt = CPaPlan::kLehrer;
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    static CPaDaten& daten() { return ThePaDaten(); }
    static CPaPlan& plan() { return ThePaPlan(); }

    static int Aufsicht(CGang& gang, int tag, int pause, int minuten, CLe* lehrer = nullptr)
    {
        return testpa::Aufsicht(gang, tag, pause, minuten, lehrer);
    }
    static const CAufsichtEintrag& Eintrag(const CGang& gang, int index)
    {
        return gang.m_aAufsichten[static_cast<std::size_t>(index)];
    }

    CGang* m_pHalle = nullptr;
};

}  // namespace

TEST(PaZelleTest, NormalAndTransposedCellsMeanTheSameSupervision)
{
    const CPaZelle normal = PaZelle(5, 3, false);
    EXPECT_EQ(normal.tag, 3);
    EXPECT_EQ(normal.pause, 3);
    const CPaZelle quer = PaZelle(3, 5, true);
    EXPECT_EQ(quer.tag, 3);
    EXPECT_EQ(quer.pause, 3);
    EXPECT_EQ(PaZellePosition(1, 4, false), std::make_pair(3, 4));
    EXPECT_EQ(PaZellePosition(1, 4, true), std::make_pair(4, 3));
}

TEST_F(PaEingabeTest, TypingATeacherWhoSupervisesElsewhereAsksTheCollisionQuestion)
{
    CGang& aula = *m_Schule.aula;
    const int dort = Aufsicht(aula, 1, 3, 10, m_Schule.hugo);
    const int hier = Aufsicht(*m_pHalle, 1, 3, 10);
    daten().Verknuepfen();
    plan().m_pAktGang = m_pHalle;
    CPaEingabe eingabe(daten());

    testenv::Meldungen().antwort = IDNO;
    EXPECT_FALSE(eingabe.NachEingabe({1, 3}, "Hugo", {{1, 3}}));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Kollision ! Raum trotzdem eintragen ?");
    EXPECT_EQ(Eintrag(aula, dort).m_strName, "Hugo");
    EXPECT_EQ(Eintrag(*m_pHalle, hier).m_strName, "");

    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDYES;
    EXPECT_TRUE(eingabe.NachEingabe({1, 3}, "Hugo", {{1, 3}}));
    EXPECT_EQ(Eintrag(aula, dort).m_strName, "");
    EXPECT_EQ(Eintrag(*m_pHalle, hier).m_strName, "Hugo");
    EXPECT_EQ(GetPaAnzahl(*m_Schule.hugo, 0, 0), 1);

    // Typing the same teacher again into his own cell asks nothing; a name
    // that is no teacher, and the Delete key, take the teacher away.
    testenv::Meldungen().Clear();
    EXPECT_TRUE(eingabe.NachEingabe({1, 3}, "Hugo", {{1, 3}}));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_TRUE(eingabe.NachEingabe({1, 3}, "Niemand", {{1, 3}}));
    EXPECT_EQ(Eintrag(*m_pHalle, hier).m_strName, "");
    eingabe.NachEingabe({1, 3}, "Maier", {{1, 3}});
    eingabe.Entfernen({1, 3});
    EXPECT_EQ(Eintrag(*m_pHalle, hier).m_strName, "");
}

TEST_F(PaEingabeTest, MinutesGoIntoEverySelectedSupervisionOfTheCorridor)
{
    CGang& aula = *m_Schule.aula;
    const int a = Aufsicht(aula, 1, 2, 10);
    const int b = Aufsicht(aula, 2, 2, 10, m_Schule.maier);
    const int c = Aufsicht(aula, 3, 2, 5);
    const int fremd = Aufsicht(*m_pHalle, 4, 2, 5);
    daten().Verknuepfen();
    daten().m_bMinuten = true;
    CPaEingabe eingabe(daten());
    // The fourth cell has no supervision of this corridor: it stays empty.
    EXPECT_TRUE(eingabe.NachEingabe({1, 2}, "15", {{1, 2}, {2, 2}, {3, 2}, {4, 2}}));
    for (const int index : {a, b, c}) EXPECT_EQ(Eintrag(aula, index).m_nArt, 15);
    EXPECT_EQ(Eintrag(aula, b).m_strName, "Maier");
    EXPECT_EQ(Eintrag(*m_pHalle, fremd).m_nArt, 5);
    EXPECT_EQ(aula.m_aAufsichten.size(), 3U);
}

TEST_F(PaEingabeTest, TypingIntoAnEmptyCellCreatesTheSupervision)
{
    CGang& aula = *m_Schule.aula;
    CPaEingabe eingabe(daten());
    eingabe.NachEingabe({2, 4}, "Schmidt", {{2, 4}});
    ASSERT_EQ(aula.m_aAufsichten.size(), 1U);
    EXPECT_EQ(Eintrag(aula, 0).m_strName, "Schmidt");
    EXPECT_EQ(Eintrag(aula, 0).m_nWochentag, 2);
    EXPECT_EQ(Eintrag(aula, 0).m_nPause, 4);
    // An empty text into an empty cell does nothing.
    eingabe.NachEingabe({3, 4}, "", {{3, 4}});
    EXPECT_EQ(aula.m_aAufsichten.size(), 1U);
}

TEST_F(PaEingabeTest, TeacherViewTypesTheCorridor)
{
    plan().m_cArt = CPaPlan::kLehrer;
    plan().m_pAktLehrer = m_Schule.maier;
    CPaEingabe eingabe(daten());
    // No corridor named: an empty cell stays empty.
    eingabe.NachEingabe({1, 2}, "Keller", {{1, 2}});
    EXPECT_TRUE(m_pHalle->m_aAufsichten.empty());
    eingabe.NachEingabe({1, 2}, "Halle", {{1, 2}});
    ASSERT_EQ(m_pHalle->m_aAufsichten.size(), 1U);
    EXPECT_EQ(Eintrag(*m_pHalle, 0).m_strName, "Maier");
    // The cell keeps its corridor whatever is typed; a wrong name takes the
    // teacher away.
    eingabe.NachEingabe({1, 2}, "Aula", {{1, 2}});
    EXPECT_EQ(Eintrag(*m_pHalle, 0).m_strName, "Maier");
    EXPECT_TRUE(m_Schule.aula->m_aAufsichten.empty());
    eingabe.NachEingabe({1, 2}, "Keller", {{1, 2}});
    EXPECT_EQ(Eintrag(*m_pHalle, 0).m_strName, "");
}

TEST_F(PaEingabeTest, ButtonsCreateAndDeleteTheSelectedSupervisions)
{
    CGang& aula = *m_Schule.aula;
    Aufsicht(aula, 1, 2, 10, m_Schule.hugo);
    daten().Verknuepfen();
    CPaEingabe eingabe(daten());
    eingabe.Anlegen({{1, 2}, {1, 3}, {2, 3}});
    ASSERT_EQ(aula.m_aAufsichten.size(), 3U);
    EXPECT_EQ(Eintrag(aula, 0).m_strName, "Hugo");
    EXPECT_EQ(daten().CountAufsichten(2, 3), 1);
    eingabe.Loeschen({{1, 2}, {2, 3}});
    EXPECT_EQ(daten().CountAufsichten(1, 2), 0);
    EXPECT_EQ(daten().CountAufsichten(2, 3), 0);
    EXPECT_EQ(daten().CountAufsichten(1, 3), 1);
}

TEST_F(PaEingabeTest, SummariesOfTheTwoPages)
{
    CGang& aula = *m_Schule.aula;
    Aufsicht(aula, 1, 2, 10, m_Schule.hugo);
    Aufsicht(aula, 1, 3, 10);
    Aufsicht(*m_pHalle, 2, 2, 15, m_Schule.hugo);
    Aufsicht(*m_pHalle, 2, 3, 20, m_Schule.maier);
    Aufsicht(*m_pHalle, 2, 4, 20, m_Schule.maier);
    Aufsicht(*m_pHalle, 3, 4, 99);
    m_pHalle->m_aAufsichten.back().m_nPeriode = 1;  // another planning period
    daten().Verknuepfen();
    const CPaSumme gaenge = PaGangSumme();
    EXPECT_EQ(gaenge.gesamt, 75);
    EXPECT_EQ(gaenge.offen, 10);
    EXPECT_EQ(PaSummenText(gaenge), "Minuten: 75 (offen:10)");

    // Hugo: 60 allowed, 25 used; Maier: 30 allowed, 40 used; Schmidt has
    // no maximum and shows 0.
    for (CLe* le : {m_Schule.hugo, m_Schule.maier}) le->m_nLeFlagsA &= static_cast<std::uint8_t>(~CLe::kAufsichtLeer);
    m_Schule.hugo->m_nAufsichtMax = 60;
    m_Schule.maier->m_nAufsichtMax = 30;
    m_Schule.schmidt->m_nLeFlagsA |= CLe::kAufsichtLeer;
    m_Schule.schmidt->m_nAufsichtMax = 50;
    const CPaSumme lehrer = PaLehrerSumme();
    EXPECT_EQ(lehrer.gesamt, 90);
    EXPECT_EQ(lehrer.offen, 35);
    EXPECT_EQ(PaMaxMinuten(*m_Schule.schmidt), 0);
    EXPECT_EQ(PaMaxMinuten(*m_Schule.hugo), 60);
}
