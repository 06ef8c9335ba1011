// The teacher proposal for a lesson and the lesson proposal for a teacher:
// which rows they offer, in what order and with which marks, and what the
// take-over writes into the lesson.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/werteinstellungen.h"
#include "document/hdoc.h"
#include "model/lbef.h"
#include "model/le.h"
#include "model/unt.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "views/lehrervorschlag.h"
#include "views/untvorschlag.h"

namespace {

using koppschule::NeuerUnt;

CLbef Lehrbefaehigung(const std::string& fach)
{
    CLbef lbef;
    lbef.m_strFach = fach;
    lbef.m_nFlags = CLbef::kVonLeer | CLbef::kBisLeer;
    return lbef;
}

class VorschlagTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::Meldungen().Clear();
        m_pOffen = static_cast<CLe*>(fixture::NeuesElement('L', "?"));
        m_pOffen1 = static_cast<CLe*>(fixture::NeuesElement('L', "?-1"));
    }
    void TearDown() override
    {
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }

    static std::vector<std::string> Namen(const std::vector<CLeVorschlagEintrag>& eintraege)
    {
        std::vector<std::string> namen;
        for (const auto& e : eintraege) namen.push_back(e.m_bImUnt != 0 ? "(" + e.m_pLe->m_strName + ")" : e.m_pLe->m_strName);
        return namen;
    }
    static std::vector<std::string> Zeilen(const std::vector<CUntVorschlagEintrag>& eintraege)
    {
        std::vector<std::string> texte;
        for (const auto& e : eintraege) {
            texte.push_back(std::to_string(e.pUnt->m_nNummer) + "/" + std::to_string(e.nZeile) + e.Marke());
        }
        return texte;
    }

    CHDoc m_Doc;
    CLe* m_pOffen = nullptr;
    CLe* m_pOffen1 = nullptr;
};

TEST_F(VorschlagTest, TeachersSortByFreeCapacityOwnTeachersBehindIgnoredAndDeletedLeftOut)
{
    // Hugo 20 h target, Maier 10 h, Schmidt 22 h; Hugo teaches 6 periods.
    m_Schule.maier->m_nWochenSoll = 10000;
    m_Schule.schmidt->m_nWochenSoll = 22000;
    m_pOffen1->m_nFlags1 |= CElement::kIgnoriert;
    m_pOffen->m_nFlags2 |= CElement::kGeloescht;
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 6);
    unt.CalcWertFaktor();
    const std::vector<CLeVorschlagEintrag> eintraege = LehrerVorschlaege(&unt, 1, {});
    EXPECT_EQ(Namen(eintraege), (std::vector<std::string>{"Schmidt", "Maier", "(Hugo)"}));
    EXPECT_EQ(eintraege[0].m_nSoll, 2200000);
    EXPECT_EQ(eintraege[1].m_nSoll, 1000000);
    EXPECT_EQ(eintraege[2].m_nIst, 600000);

    // 57 - 6 - 30 puts Hugo between Schmidt (22) and Maier (10).
    m_Schule.hugo->m_nWochenSoll = 57000;
    EXPECT_EQ(Namen(LehrerVorschlaege(&unt, 1, {})), (std::vector<std::string>{"Schmidt", "(Hugo)", "Maier"}));
}

TEST_F(VorschlagTest, OnlyQualifiedIsStrictOnlyWhileSomeTeacherHasQualifications)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_pOffen1}});
    CLeVorschlagOptionen optionen;
    optionen.bNurLehrbef = true;
    // No teacher has an entry: every teacher passes.
    EXPECT_EQ(LehrerVorschlaege(&unt, 1, optionen).size(), 5U);
    m_Schule.maier->m_aLbef.push_back(Lehrbefaehigung("DE"));
    m_Schule.schmidt->m_aLbef.push_back(Lehrbefaehigung("MA"));
    EXPECT_EQ(Namen(LehrerVorschlaege(&unt, 1, optionen)), (std::vector<std::string>{"Hugo", "Maier", "?", "(?-1)"}));
    // The same rule in the lesson proposal.
    EXPECT_EQ(UntVorschlaege(m_Schule.schmidt, true, nullptr).size(), 0U);
    EXPECT_EQ(UntVorschlaege(m_Schule.maier, true, nullptr).size(), 1U);
}

TEST_F(VorschlagTest, AnnualValuesAreTheOptionsOnlyWhileComputing)
{
    m_Schule.hugo->m_nJahresSoll = 80000;
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.maier}});
    CLeVorschlagOptionen optionen;
    optionen.bJahreswerte = true;
    const std::vector<CLeVorschlagEintrag> eintraege = LehrerVorschlaege(&unt, 1, optionen);
    ASSERT_EQ(eintraege[0].m_pLe, m_Schule.hugo);
    EXPECT_EQ(eintraege[0].m_nSoll, 80000000);
    EXPECT_FALSE(GetWertEinstellungen().Hat(WertEinstellungen::kJahreswerte));
}

TEST_F(VorschlagTest, TeacherTakeOverReplacesTheLinesTeacherOrAddsAFirstAndHonoursTheGuard)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}, {m_Schule.ma, {m_Schule.k1b}, m_pOffen}});
    EXPECT_TRUE(LehrerVorschlagUebernehmen(&unt, 5, 2, m_Schule.maier));
    EXPECT_EQ(unt.GetZeilenElement('L', 0), m_Schule.hugo);
    EXPECT_EQ(unt.GetZeilenElement('L', 1), m_Schule.maier);

    CUnt& leer = NeuerUnt(2, {{m_Schule.sp, {m_Schule.k2a}, nullptr}});
    EXPECT_TRUE(LehrerVorschlagUebernehmen(&leer, 0, 0, m_Schule.schmidt));
    EXPECT_EQ(leer.GetZeilenElement('L', 0), m_Schule.schmidt);

    // A read-only document refuses the take-over.
    m_Doc.SetNurLesen(true);
    EXPECT_FALSE(LehrerVorschlagUebernehmen(&unt, 1, 1, m_Schule.schmidt));
    EXPECT_EQ(unt.GetZeilenElement('L', 0), m_Schule.hugo);
    m_Doc.SetNurLesen(false);
}

TEST_F(VorschlagTest, LessonProposalsOfferOpenLinesWithTeamMarksAndTakeOverRemovesThem)
{
    // Lesson 1: one open "?-1" line and one line of Maier; lesson 2 is
    // Hugo's own; lesson 3 has no open teacher; lesson 4 an open line of 2a.
    CUnt& eins = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_pOffen1}, {m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}});
    NeuerUnt(2, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}, {m_Schule.sp, {m_Schule.k1b}, m_pOffen}});
    NeuerUnt(3, {{m_Schule.sp, {m_Schule.k2a}, m_Schule.schmidt}});
    NeuerUnt(4, {{m_Schule.sp, {m_Schule.k2a}, m_pOffen}});
    // Hugo and Maier teach together already (lesson 5, 3 periods).
    NeuerUnt(5, {{m_Schule.sp, {m_Schule.k2a}, m_Schule.hugo}, {m_Schule.sp, {m_Schule.k2a}, m_Schule.maier}}, 3);

    std::vector<CUntVorschlagEintrag> eintraege = UntVorschlaege(m_Schule.hugo, false, nullptr);
    // A single open lesson joined with a team lesson gives that team: "g" too.
    EXPECT_EQ(Zeilen(eintraege), (std::vector<std::string>{"1/0g", "4/0g"}));
    EXPECT_EQ(UntVorschlagKlassen(eintraege[0]), "1a");
    EXPECT_TRUE(UntVorschlagHatKlasse(eintraege[1], m_Schule.hugo));  // 2a through lesson 5
    EXPECT_FALSE(UntVorschlagHatKlasse(eintraege[0], m_Schule.schmidt));

    // Schmidt: no team lesson, no marks; with more than 8 team periods "s".
    EXPECT_EQ(Zeilen(UntVorschlaege(m_Schule.schmidt, false, nullptr)), (std::vector<std::string>{"1/0n", "2/1n", "4/0n"}));
    NeuerUnt(6, {{m_Schule.sp, {m_Schule.k2a}, m_Schule.schmidt}, {m_Schule.de, {m_Schule.k2a}, m_Schule.hugo}}, 9);
    EXPECT_EQ(Zeilen(UntVorschlaege(m_Schule.schmidt, false, nullptr)), (std::vector<std::string>{"1/0s", "2/1g", "4/0g"}));

    // The take-over puts Hugo into the line; the proposal is gone.
    ASSERT_TRUE(UntVorschlagUebernehmen(eintraege[0], m_Schule.hugo));
    EXPECT_EQ(eins.GetZeilenElement('L', 0), m_Schule.hugo);
    EXPECT_EQ(Zeilen(UntVorschlaege(m_Schule.hugo, false, nullptr)), (std::vector<std::string>{"4/0g"}));

    // A read-only document refuses it.
    m_Doc.SetNurLesen(true);
    eintraege = UntVorschlaege(m_Schule.hugo, false, nullptr);
    ASSERT_EQ(eintraege.size(), 1U);
    EXPECT_FALSE(UntVorschlagUebernehmen(eintraege[0], m_Schule.hugo));
    EXPECT_EQ(eintraege[0].pUnt->GetZeilenElement('L', 0), m_pOffen);
    m_Doc.SetNurLesen(false);
}

}  // namespace
