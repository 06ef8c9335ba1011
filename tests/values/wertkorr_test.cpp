// The teachers' value corrections counted over a range and per day.

#include <gtest/gtest.h>

#include "base/datum.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "values/leglaettung.h"
#include "values/tageszaehler.h"

namespace {

class WertKorrTest : public SchulTest {
protected:
    void TearDown() override
    {
        TheLeGlaettungen().clear();
        SchulTest::TearDown();
    }

    static int Tag(int ymd) { return testenv::Datum(ymd).GetTag(); }
};

TEST_F(WertKorrTest, CorrectionsCountWithinTheRangeLeavingOutMarkedOnes)
{
    const CLe& hugo = *m_Schule.hugo;
    EXPECT_EQ(GetWertKorrZaehler(hugo, 0, 0, 999999), 0);  // no record at all
    AddLeWert(kLeWertKorrektur, "Hugo", 'M', Tag(20250113), 0, 0, 2500, "Fahrt", "");
    AddLeWert(kLeWertKorrektur, "Hugo", 'M', Tag(20250114), 0, 0, -500, "Ausgleich", "");
    AddLeWert(kLeWertKorrektur, "Hugo", 'M', Tag(20250120), 0, 0, 1000, "Statistik", "S");
    AddLeWert(kLeWertKorrektur, "Maier", 'M', Tag(20250113), 0, 0, 9000, "", "");

    struct Fall {
        int von;
        int bis;
        int option;
        const char* marken;
        int summe;
    };
    const Fall faelle[] = {
        {20250113, 20250120, kWertKorrRoh, "", 3000},
        {20250113, 20250120, 0, "", 3},        // whole periods
        {20250113, 20250120, kWertKorrRoh, "S", 2000},
        {20250114, 20250119, kWertKorrRoh, "", -500},  // both limits belong to the range
        {20250114, 20250120, kWertKorrRoh, "", 500},
        {20250121, 20250131, kWertKorrRoh, "", 0},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(GetWertKorrZaehler(hugo, fall.option, Tag(fall.von), Tag(fall.bis), fall.marken), fall.summe)
            << fall.von << "-" << fall.bis << " " << fall.marken;
    }

    CTagesZaehler zaehler;
    zaehler.Rechnen(hugo, Tag(20250113), false);
    EXPECT_EQ(zaehler.m_nKorrektur, 2500);
    zaehler.Rechnen(hugo, Tag(20250120), true);  // a free day keeps its correction
    EXPECT_EQ(zaehler.m_nSoll, CTagesZaehler::kZaehltNicht);
    EXPECT_EQ(zaehler.m_nKorrektur, 1000);
    EXPECT_FALSE(zaehler.HatUnterricht());
    zaehler.Reset();
    EXPECT_EQ(zaehler.m_nKorrektur, 0);
}

}  // namespace
