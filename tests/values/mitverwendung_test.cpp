// The co-used teacher entries, the week accounts of a monthly extra-duty
// account and the figures read over them.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "model/daten.h"
#include "model/le.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "values/levtrkonto.h"
#include "values/mitverwendung.h"
#include "values/monatskonto.h"

namespace mitverwendungtest {

using testenv::Datum;

std::vector<int> Wochen(const CMitverwendungSchule& schule)
{
    std::vector<int> wochen;
    for (const auto& item : schule.m_aWochen) wochen.push_back(item->m_nWoche);
    return wochen;
}

class MitverwendungTest : public SchulTest {
protected:
    void TearDown() override
    {
        TheDaten().m_strSchulNummer.clear();
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }
};

TEST_F(MitverwendungTest, AddWochenListsTheMonthsWeeksAlsoAcrossTheYearEnd)
{
    struct Fall {
        int erste;
        int letzte;
        std::vector<int> wochen;
    };
    const std::vector<Fall> faelle = {
        {10, 14, {10, 11, 12, 13, 14}},
        {52, 5, {52, 1, 2, 3, 4, 5}},          // January 2006
        {48, 1, {48, 49, 50, 51, 52, 1}},      // December 2007
        {53, 4, {53, 1, 2, 3, 4}},
    };
    for (const Fall& fall : faelle) {
        CMitverwendung mv(*m_Schule.hugo);
        mv.AddWochen("904099", fall.erste, fall.letzte);
        ASSERT_EQ(mv.m_aSchulen.size(), 1U);
        EXPECT_EQ(Wochen(*mv.m_aSchulen[0]), fall.wochen) << fall.erste << "-" << fall.letzte;
        const CMitverwendungWoche& item = *mv.m_aSchulen[0]->m_aWochen[0];
        EXPECT_FALSE(item.m_bGeliefert);
        EXPECT_EQ(item.m_strTage, "0000000");
    }

    // A second call adds only the weeks the school lacks; another number
    // makes its own school entry.
    CMitverwendung mv(*m_Schule.hugo);
    mv.AddWochen("904099", 10, 12);
    mv.m_aSchulen[0]->m_aWochen[0]->m_nAnzVertr = 3;
    mv.AddWochen("904099", 11, 13);
    mv.AddWochen("??????", 10, 10);
    ASSERT_EQ(mv.m_aSchulen.size(), 2U);
    EXPECT_EQ(Wochen(*mv.m_aSchulen[0]), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_EQ(mv.m_aSchulen[0]->m_aWochen[0]->m_nAnzVertr, 3);
    EXPECT_EQ(mv.FindSchule("??????"), mv.m_aSchulen[1].get());
    EXPECT_EQ(mv.FindSchule("904088"), nullptr);
}

TEST_F(MitverwendungTest, ZaehlenTakesOneOffForAWeekWithoutPaidSubstitutions)
{
    CMitverwendung mv(*m_Schule.hugo);
    mv.m_nFremdVertretungen = 4;
    mv.m_anWochenZaehler = {2, 0, 1, 0, 0, 3};
    std::vector<int> gefragt;
    mv.Zaehlen(20, [&](int schulwoche) {
        gefragt.push_back(schulwoche);
        return schulwoche == 20;
    });
    // 4 + 2 + (1 - 1) + (3 - 1); only weeks with a count are asked.
    EXPECT_EQ(mv.m_nFremdVertretungen, 8);
    EXPECT_EQ(gefragt, (std::vector<int>{20, 22, 25}));
}

TEST_F(MitverwendungTest, MonthlyAccountHasAWeekAccountPerSchoolWeekOfTheMonth)
{
    // Monday 5 September 2005 to 30 June 2006.
    testenv::SetSchuljahr(20050905, 20060630);
    // January 2006 begins on a Sunday: six weeks, the first with one day.
    auto januar = CMonatsKonto::FuerMonat(*m_Schule.hugo, 1);
    EXPECT_EQ(januar->GetMonat(), 1);
    EXPECT_EQ(januar->GetLehrer(), m_Schule.hugo);
    ASSERT_EQ(januar->GetWochenAnzahl(), 6);
    std::vector<int> tage;
    std::set<int> schulwochen;
    for (const CLeVtrKonto& woche : januar->m_aWochen) {
        tage.push_back(woche.m_nTageImMonat);
        schulwochen.insert(woche.m_nSchulwoche);
        EXPECT_EQ(woche.m_nBisTag - woche.m_nVonTag, 6);
    }
    EXPECT_EQ(tage, (std::vector<int>{1, 7, 7, 7, 7, 2}));
    EXPECT_EQ(schulwochen.size(), 6U);
    EXPECT_EQ(januar->GetWoche(0).m_nVonTag, Datum(20051226).GetTag());
    EXPECT_EQ(januar->GetWoche(5).m_nVonTag, Datum(20060130).GetTag());

    // September starts with the school year.
    auto september = CMonatsKonto::FuerMonat(*m_Schule.hugo, 9);
    ASSERT_EQ(september->GetWochenAnzahl(), 4);
    EXPECT_EQ(september->GetWoche(0).m_nVonTag, Datum(20050905).GetTag());
    EXPECT_EQ(september->GetWoche(3).m_nTageImMonat, 5);
}

TEST_F(MitverwendungTest, WeekFiguresAreReadOverTheAccountsMembers)
{
    CLeVtrKonto woche;
    woche.m_nMdl = 150000;
    woche.m_nMdlAbzug = -20;
    woche.m_nAbzug = 30000;
    std::int32_t abzug = 7;
    EXPECT_EQ(woche.GetMDL(*m_Schule.hugo, abzug), 150000);
    EXPECT_EQ(abzug, 0);
    woche.m_nMdl = -1;
    woche.m_nMdlAbzug = 50000;
    EXPECT_EQ(woche.GetMDL(*m_Schule.hugo, abzug), 0);
    EXPECT_EQ(abzug, 50000);
    EXPECT_EQ(woche.GetAbzug(*m_Schule.hugo), 30000);

    woche.m_aEintraege = {{100000, 'U', "DE", "L2", 1, 1, ""},
                          {50000, 'U', "MA", "", 2, 3, ""},
                          {200000, 'S', "DE", "L3", 2, 4, ""},
                          {100000, 'U', "SP", "L2", 3, 1, ""}};
    std::vector<CLvgEintrag> liste{{"alt", 1}};
    ASSERT_EQ(woche.GetLvgListe(*m_Schule.hugo, liste), 2);
    EXPECT_EQ(liste[0].m_strLvg, "L2");
    EXPECT_EQ(liste[0].m_nStunden, 200000);
    EXPECT_EQ(liste[1].m_strLvg, "L3");

    woche.m_strTage = "1-F--00";
    woche.ZaehleEntfallstage();
    EXPECT_EQ(woche.m_nEntfallstage, 3);
}

TEST_F(MitverwendungTest, ExternalTeacherHasAnotherSchoolsNumber)
{
    TheDaten().m_strSchulNummer = "904011";
    CLe& hugo = *m_Schule.hugo;
    for (const auto& [stammschule, fremd] :
         std::vector<std::pair<std::string, bool>>{{"", false}, {"904011", false}, {"904099", true}, {"000000", true}}) {
        hugo.m_strStammschule = stammschule;
        EXPECT_EQ(hugo.IstFremdlehrer(), fremd) << stammschule;
    }
    // Without periods the teacher stands for every month.
    EXPECT_EQ(&ElementFuerMonat(hugo, 3), &hugo);
}

}  // namespace mitverwendungtest
