#include <gtest/gtest.h>

#include <memory>

#include "base/zeitbereich.h"
#include "support/fixture.h"
#include "support/folgschule.h"
#include "model/untliste.h"
#include "optimiser/zeitbereichlast.h"

namespace {

class ZeitbereichLastTest : public SchulTest {
protected:
    void TearDown() override
    {
        TheZeitbereichLast().Reset(CZeitbereichLast::kLoeschen);
        TheUntListe().DeleteAll();
        SchulTest::TearDown();
    }

    CZeitbereich m_A;
    CZeitbereich m_B;
};

TEST_F(ZeitbereichLastTest, BalanceChoosesTheAlternativeWithTheLeastLoad)
{
    CZeitbereichLast& last = TheZeitbereichLast();
    CUnt& unt = folgschule::NeuerUnt(1, 2, {}, {m_Schule.hugo});
    unt.m_OptDaten.m_Alternativen = {{1, &m_A}, {2, &m_B}};
    unt.m_OptDaten.m_nAlternative = 1;
    unt.m_OptDaten.m_pAlternative = &m_A;
    last.Counter(m_Schule.hugo, &m_A, true)->m_nLast = 10;
    last.Counter(m_Schule.hugo, &m_B, true)->m_nLast = 2;
    last.Save();
    last.Balance();
    EXPECT_EQ(unt.m_OptDaten.m_nAlternative, 2);
    EXPECT_EQ(unt.m_OptDaten.m_pAlternative, &m_B);
    EXPECT_EQ(last.Counter(m_Schule.hugo, &m_A, false)->m_nLast, 8);
    EXPECT_EQ(last.Counter(m_Schule.hugo, &m_B, false)->m_nLast, 4);
    last.Restore();
    EXPECT_EQ(last.Counter(m_Schule.hugo, &m_A, false)->m_nLast, 10);

    // A lesson with a period placed keeps its alternative.
    last.Restore();
    unt.m_OptDaten.m_nAlternative = 1;
    unt.m_OptDaten.m_pAlternative = &m_A;
    unt.m_nOffen = 1;
    last.Balance();
    EXPECT_EQ(unt.m_OptDaten.m_nAlternative, 1);
}

TEST_F(ZeitbereichLastTest, EqualTotalsKeepTheFirstAlternative)
{
    CZeitbereichLast& last = TheZeitbereichLast();
    CUnt& unt = folgschule::NeuerUnt(2, 1, {m_Schule.k1a});
    unt.m_OptDaten.m_Alternativen = {{3, &m_A}, {5, &m_B}};
    unt.m_OptDaten.m_nAlternative = 5;
    unt.m_OptDaten.m_pAlternative = &m_B;
    // Without the lesson both ranges carry 0: the totals are equal.
    last.Counter(m_Schule.k1a, &m_A, true)->m_nLast = 0;
    last.Counter(m_Schule.k1a, &m_B, true)->m_nLast = 1;
    last.Balance();
    EXPECT_EQ(unt.m_OptDaten.m_nAlternative, 3);
    EXPECT_EQ(last.Counter(m_Schule.k1a, &m_B, false)->m_nLast, 0);
    EXPECT_EQ(last.Counter(m_Schule.k1a, &m_A, false)->m_nLast, 1);
}

}  // namespace
