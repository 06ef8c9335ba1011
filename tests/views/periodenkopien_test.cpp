// A stored field reaches the element's copies in the following periods as
// the setting "PeriodChangeMode" says.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/periodenzahl.h"
#include "base/winstil.h"
#include "model/elperioden.h"
#include "model/feld.h"
#include "model/kla.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/maskeneinstellungen.h"

namespace {

class PeriodenKopienTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_Verw.DeleteAll();
        testenv::Meldungen().Clear();
        // Periods P0, P1, P2, each the daughter of the one before; P1 active.
        for (int p = 0; p < 3; ++p) {
            auto periode = std::make_unique<CPeriode>();
            periode->m_strName = "P" + std::to_string(p);
            periode->m_pMutter = p > 0 ? m_Verw.m_apPerioden.back().get() : nullptr;
            m_Verw.m_apPerioden.push_back(std::move(periode));
        }
        m_Verw.CheckPerioden(1);
        m_Verw.m_nAllePerioden = 1;
        m_Verw.GruppenAnlegen();
        m_Verw.m_nAllePerioden = 0;
        m_Verw.m_pAktivePeriode = m_Verw.GetPeriode(1);
        SetPeriodenZahl(3);
    }
    void TearDown() override
    {
        SetPeriodChangeMode(4);
        TheAnsichtenVerw().ResetAntworten();
        SetPeriodenZahl(1);
        m_Verw.DeleteAll();
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
        SchulTest::TearDown();
    }
    // Stores the text into the free text of class 1b; the text its copy in
    // period 2 has afterwards.
    std::string Speichern(const std::string& text)
    {
        CFeld feld(1003, 0);
        feld.m_nId = 12009;
        feld.m_strAlt = m_Schule.k1b->m_strText;
        feld.m_strNeu = text;
        EXPECT_EQ(feld.StoreEdit(m_Schule.k1b), 1);
        return m_Schule.k1b->m_pPerioden->GetEintrag(2)->m_strText;
    }

    CPeriodenVerw& m_Verw = ThePeriodenVerw();
};

TEST_F(PeriodenKopienTest, TheSettingDecidesWhetherTheFollowingPeriodsChange)
{
    SetPeriodChangeMode(1);
    EXPECT_EQ(Speichern("immer"), "immer");
    EXPECT_EQ(m_Schule.k1b->m_strText, "immer");
    SetPeriodChangeMode(2);
    EXPECT_EQ(Speichern("nie"), "immer");
    EXPECT_EQ(m_Schule.k1b->m_strText, "nie");
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    // Asked: message 10515; Yes changes the copies too.
    SetPeriodChangeMode(4);
    testenv::Meldungen().antwort = IDYES;
    EXPECT_EQ(Speichern("gefragt"), "gefragt");
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
}

}  // namespace
