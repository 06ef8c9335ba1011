// The teacher-team optimisation: teams by teacher set, a small team's
// lesson moving into a larger team through partner lessons of the same
// periods (all or nothing), the rows it reports, undo newest first, and the
// refusals (no qualification at all, a different team size, other periods).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/unt.h"
#include "optimiser/teamopt.h"
#include "optimiser/teamschule.h"
#include "support/testenv.h"

namespace {

// The rows written, one text per row: "a|b|c".
class TeamZeilen final : public ITeamOptAnzeige {
public:
    void SetRow(int zeile, const std::string& a, const std::string& b, const std::string& c) override
    {
        if (static_cast<std::size_t>(zeile) >= zeilen.size()) zeilen.resize(static_cast<std::size_t>(zeile) + 1);
        zeilen[static_cast<std::size_t>(zeile)] = a + "|" + b + "|" + c;
    }
    void AddTauschRow(int zeile, const CUnt* unt, const CLe* alt, const CLe* neu) override
    {
        const auto texte = TeamTauschTexte(unt, alt, neu);
        SetRow(zeile, texte[0], texte[1], texte[2]);
    }
    void ShowNachher() override { ++nachher; }
    std::vector<std::string> zeilen;
    int nachher = 0;
};

std::vector<std::string> Lehrer(const CUnt& unt)
{
    std::vector<std::string> namen;
    for (const CLe* le : unt.m_apLe) namen.push_back(le->m_strName);
    return namen;
}

using TeamOptTest = TeamSchuleTest;

TEST_F(TeamOptTest, TeamsAreTheSetsOfTeachersOfCoupledLessons)
{
    // Lesson 8 has the set {B, A}: the same team as {A, B}.
    Paar(8, B(), A(), 1);
    CTeamOpt opt;
    EXPECT_EQ(opt.GetTeamCount(), 2);
    ASSERT_EQ(opt.m_apTeams.size(), 2U);
    EXPECT_EQ(opt.m_apTeams[0]->m_apUnt.size(), 5U);
    EXPECT_EQ(opt.m_apTeams[1]->m_apUnt.size(), 1U);
    EXPECT_EQ(opt.m_apTeams[1]->m_nNummer, 2);
}

TEST_F(TeamOptTest, ASmallTeamsLessonJoinsTheLargerTeamAndEveryTeacherKeepsHisLessons)
{
    CTeamOpt opt;
    TeamZeilen zeilen;
    opt.m_pAnzeige = &zeilen;
    ASSERT_TRUE(opt.Run());
    EXPECT_EQ(opt.m_nTausche, 2);
    EXPECT_EQ(Lehrer(Unt(5)), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Lehrer(Unt(6)), std::vector<std::string>{"C"});
    EXPECT_EQ(Lehrer(Unt(7)), std::vector<std::string>{"D"});
    EXPECT_EQ(opt.GetTeamCount(), 1);
    for (CLe* le : {A(), B(), C(), D()}) EXPECT_EQ(le->m_apUnterrichte.size(), le == A() || le == B() ? 5U : 1U) << le->m_strName;
    // Heading, two pairs of rows, the closing count.
    ASSERT_EQ(zeilen.zeilen.size(), 6U);
    EXPECT_EQ(zeilen.zeilen[0], "Fach / Klasse(n)|Lehrer|Lehrer vorher");
    EXPECT_EQ(zeilen.zeilen[1], "M / 1a|A|C");
    EXPECT_EQ(zeilen.zeilen[2], "M / 1a|C|A");
    EXPECT_EQ(zeilen.zeilen[3], "M / 1a|B|D");
    EXPECT_EQ(zeilen.zeilen[4], "M / 1a|D|B");
    EXPECT_EQ(zeilen.zeilen[5], "2|Täusche| ");
    EXPECT_EQ(zeilen.nachher, 1);
    EXPECT_EQ(opt.m_Protokoll.size(), 4U);

    opt.UndoAll();
    EXPECT_EQ(Lehrer(Unt(5)), (std::vector<std::string>{"C", "D"}));
    EXPECT_EQ(Lehrer(Unt(6)), std::vector<std::string>{"A"});
    EXPECT_EQ(Lehrer(Unt(7)), std::vector<std::string>{"B"});
    EXPECT_EQ(opt.GetTeamCount(), 2);
}

TEST_F(TeamOptTest, NothingMovesWithoutAFullSetOfPartners)
{
    struct Fall {
        const char* name;
        void (*aendern)(TeamSchuleTest&);
    };
    const Fall faelle[] = {
        // A partner must have the lesson's periods.
        {"other periods", [](TeamSchuleTest& t) { t.Unt(7).m_nStunden = 1; }},
        // D may not teach the partner's line.
        {"no qualification", [](TeamSchuleTest& t) { t.D()->m_aLbef.clear(); }},
        // A team of a different size is never joined.
        {"three teachers", [](TeamSchuleTest& t) {
             auto* e = static_cast<CLe*>(fixture::NeuesElement('L', "E"));
             e->m_aLbef = t.A()->m_aLbef;
             CUnt& unt = t.Unt(5);
             CKoppZeile zeile;
             zeile.m_nFaIndex = 1;
             zeile.m_aKlaIndex.push_back(1);
             unt.m_apLe.push_back(e);
             zeile.m_nLeIndex = static_cast<std::uint8_t>(unt.m_apLe.size());
             unt.m_aKoppZeilen.push_back(zeile);
             e->m_apUnterrichte.push_back(&unt);
         }},
    };
    for (const Fall& fall : faelle) {
        TearDown();
        SetUp();
        fall.aendern(*this);
        const std::vector<std::string> vorher = Lehrer(Unt(5));
        CTeamOpt opt;
        ASSERT_TRUE(opt.Run()) << fall.name;
        EXPECT_EQ(Lehrer(Unt(5)), vorher) << fall.name;
        EXPECT_EQ(opt.m_Protokoll.size(), 0U) << fall.name;
    }
}

TEST_F(TeamOptTest, TeamsOfFourLessonsNeverGiveALessonAway)
{
    // {C, D} grows to four lessons like {A, B}: no team is small.
    for (int n = 11; n <= 13; ++n) Paar(n, C(), D(), 2);
    CTeamOpt opt;
    TeamZeilen zeilen;
    opt.m_pAnzeige = &zeilen;
    ASSERT_TRUE(opt.Run());
    EXPECT_EQ(opt.m_nTausche, 0);
    ASSERT_EQ(zeilen.zeilen.size(), 2U);
    EXPECT_EQ(zeilen.zeilen[1], "0|Täusche| ");
}

TEST_F(TeamOptTest, WithoutAnyQualificationNothingRuns)
{
    for (CLe* le : {A(), B(), C(), D()}) le->m_aLbef.clear();
    testenv::Meldungen().Clear();
    CTeamOpt opt;
    EXPECT_FALSE(opt.Run());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Es sind keine Lehrbefähigungen eingetragen.");
    EXPECT_EQ(Lehrer(Unt(5)), (std::vector<std::string>{"C", "D"}));
}

}  // namespace
