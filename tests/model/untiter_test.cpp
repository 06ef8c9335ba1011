#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "base/periodenzahl.h"
#include "support/fixture.h"
#include "model/periodenverw.h"
#include "model/planlisteiter.h"
#include "model/untiter.h"
#include "model/untliste.h"
#include "model/untperioden.h"
#include "support/untlisteschule.h"

namespace {

using untlisteschule::Inaktiv;
using untlisteschule::Loeschen;
using untlisteschule::Neu;

class UntIterTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pAktiv = &Neu(1);
        Loeschen(Neu(2));
        m_pInaktiv = &Neu(3);
        Inaktiv(*m_pInaktiv);
        m_pMitRaum = &Neu(4);
        m_pMitRaum->m_aRaumZeilen.resize(1);
    }

    std::vector<CUnt*> Alle(int flags)
    {
        std::vector<CUnt*> result;
        CUntIter iter(TheUntListe(), flags);
        while (CUnt* unt = iter.Next()) result.push_back(unt);
        return result;
    }

    CUnt* m_pAktiv = nullptr;
    CUnt* m_pInaktiv = nullptr;
    CUnt* m_pMitRaum = nullptr;
};

TEST_F(UntIterTest, FiltersSkipDeletedLessonsAlways)
{
    EXPECT_EQ(Alle(0), (std::vector<CUnt*>{m_pAktiv, m_pInaktiv, m_pMitRaum}));
    EXPECT_EQ(Alle(CUntIter::kOhneInaktive), (std::vector<CUnt*>{m_pAktiv, m_pMitRaum}));
    EXPECT_EQ(Alle(CUntIter::kNurInaktive), std::vector<CUnt*>{m_pInaktiv});
    EXPECT_TRUE(Alle(CUntIter::kOhneInaktive | CUntIter::kNurInaktive).empty());
    EXPECT_EQ(Alle(CUntIter::kMitRaumZeilen), std::vector<CUnt*>{m_pMitRaum});
}

TEST_F(UntIterTest, FindNrAppliesNoFlagEight)
{
    CUntIter nurInaktive(TheUntListe(), CUntIter::kNurInaktive);
    EXPECT_EQ(nurInaktive.FindNr(1), m_pAktiv);
    EXPECT_EQ(nurInaktive.FindNr(3), m_pInaktiv);
    EXPECT_EQ(nurInaktive.FindNr(2), nullptr);  // deleted
    CUntIter ohneInaktive(TheUntListe(), CUntIter::kOhneInaktive);
    EXPECT_EQ(ohneInaktive.FindNr(3), nullptr);
}

TEST_F(UntIterTest, NrIterGivesEveryNumberOnceWithItsCopies)
{
    std::vector<int> nummern;
    CUntNrIter einePeriode(CUntNrIter::kOhneInaktive);
    while (const int nr = einePeriode.NextNr()) nummern.push_back(nr);
    EXPECT_EQ(nummern, (std::vector<int>{1, 4}));

    SetPeriodenZahl(2);
    ThePeriodenVerw().CreateTables();
    // Lesson 1 is inactive in period 1 only: it still has an active copy.
    Inaktiv(*m_pAktiv->m_pPerioden->GetUnt(1));
    CUntNrIter perioden(CUntNrIter::kOhneInaktive);
    std::vector<CUnt*> kopien;
    ASSERT_EQ(perioden.NextKopien(kopien), 1);
    EXPECT_EQ(kopien, std::vector<CUnt*>{m_pAktiv});
    ASSERT_EQ(perioden.NextKopien(kopien), 2);
    EXPECT_EQ(kopien, (std::vector<CUnt*>{m_pMitRaum, m_pMitRaum->m_pPerioden->GetUnt(1)}));
    EXPECT_EQ(perioden.NextKopien(kopien), 0);
}

TEST_F(UntIterTest, PlanListeIterWalksLessonsPlacementsAndRoomRows)
{
    CUntListe& liste = TheUntListe();
    m_pMitRaum->m_nStunden = 2;
    m_pMitRaum->m_aRaumZeilen.resize(2);
    m_pMitRaum->m_aStd.resize(6);
    for (CUntStd& eintrag : m_pMitRaum->m_aStd) eintrag.m_apRaeume.assign(2, nullptr);
    m_pMitRaum->m_aStd[1].m_nStunde = 7;
    m_pMitRaum->m_aStd[1].m_apRaeume = {nullptr, m_Schule.r101};
    m_pMitRaum->m_aStd[2].m_nStunde = 9;  // beyond the weekly periods
    liste.m_apPlanListe = {m_pAktiv, m_pMitRaum};

    CPlanListeIter iter(liste);
    EXPECT_EQ(iter.Start(), m_pAktiv);
    EXPECT_EQ(iter.NextUnt(CPlanListeIter::kMitRaumZeilen), m_pMitRaum);
    CUntStd* eintrag = iter.NextStd(CPlanListeIter::kNurPlatzierte);
    EXPECT_EQ(eintrag, &m_pMitRaum->m_aStd[1]);
    EXPECT_EQ(iter.NextRaumZeile(0), 1);
    EXPECT_EQ(iter.GetRaum(), m_Schule.r101);
    EXPECT_EQ(iter.NextRaumZeile(0), -1);
    EXPECT_EQ(iter.NextStd(CPlanListeIter::kNurPlatzierte), nullptr);
    EXPECT_EQ(iter.NextUnt(0), nullptr);

    // A placement without rooms is an impossible index.
    iter.Start();
    iter.NextUnt(CPlanListeIter::kMitRaumZeilen);
    m_pMitRaum->m_aStd[0].m_apRaeume.clear();
    EXPECT_THROW(iter.NextStd(0), std::out_of_range);
}

}  // namespace
