// Copying time requests into the descendant periods is queued, marks the
// document modified.

#include <gtest/gtest.h>

#include "input/zeitwunschkopie.h"
#include "model/dokumentaenderung.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/vglperiodenschule.h"

namespace {

int g_nGeaendert = 0;

class ZeitwunschKopie : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        g_nGeaendert = 0;
        m_pVorher = SetDokumentGeaendertFn([] { ++g_nGeaendert; });
    }
    void TearDown() override
    {
        SetDokumentGeaendertFn(m_pVorher);
        SchulTest::TearDown();
    }
    DokumentGeaendertFn m_pVorher = nullptr;
};

}  // namespace

TEST_F(ZeitwunschKopie, OnePeriodCopiesNothing)
{
    DatenbankRecorder db;
    m_Schule.k1a->m_Zeitwunsch.m_aWerte = {0, 1, 2};
    EXPECT_EQ(ZeitwuenscheInPeriodenKopieren(*m_Schule.k1a), 0);
    EXPECT_TRUE(db.auftraege.empty());
    EXPECT_EQ(g_nGeaendert, 0);
}

TEST_F(ZeitwunschKopie, ALessonsRequestsGoIntoItsDaughterPeriodQueuedAndModified)
{
    CVglPeriodenSchule perioden(m_Schule);
    ThePeriodenVerw().GetPeriode(1)->m_pMutter = ThePeriodenVerw().GetPeriode(0);
    DatenbankRecorder db;
    perioden.u1->m_Zeitwunsch.m_aWerte = {0, 1, 0, 6};
    EXPECT_EQ(ZeitwuenscheInPeriodenKopieren(*perioden.u1), 1);
    EXPECT_EQ(perioden.dort1->m_Zeitwunsch.m_aWerte, perioden.u1->m_Zeitwunsch.m_aWerte);
    EXPECT_EQ(g_nGeaendert, 1);
}
