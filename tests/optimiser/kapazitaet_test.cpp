// Free capacities of the elements and the free time taken off them.

#include <gtest/gtest.h>

#include "base/tageswerte.h"
#include "bewertungstest.h"
#include "optimiser/kapazitaet.h"

namespace {

class KapazitaetTest : public BewertungTest {
protected:
    void SetUp() override
    {
        BewertungTest::SetUp();
        testenv::SetZeitraster(5, 6, 2);
    }
};

TEST_F(KapazitaetTest, DemandSlotsAgainstTheOpenHours)
{
    CLe* hugo = m_Schule.hugo;
    hugo->m_nWochenStunden = 4;
    hugo->m_nVerplant = 1;
    CStpElPlanung& plan = hugo->m_Planung;
    plan.m_aLast.assign(31, 0);
    for (int periode = 1; periode <= 6; ++periode) plan.m_aLast[Slot(1, periode)] = 1 << 5;
    for (int periode = 1; periode <= 4; ++periode) plan.m_aLast[Slot(2, periode)] = (1 << 5) | 0x04;
    ComputeCapacity(*hugo);
    EXPECT_EQ(plan.m_nFreiKapazitaet, 10 - 3);
    EXPECT_EQ(plan.m_nFreiGut, 4 - 3);
    EXPECT_EQ(plan.m_nFreiVormittag, 8);
    EXPECT_EQ(plan.m_nNachmittagBedarf, 0);
    // A free day of priority 1 that counts against the capacity.
    hugo->m_TagesWerte.m_Frei[0] = (1U << CTagesWerte::kFreieTage) | (1U << 12);
    ComputeCapacity(*hugo);
    EXPECT_EQ(plan.m_nFreiKapazitaet, 7 - 6);
    EXPECT_EQ(plan.m_nFreiGut, 1 - 6);
    EXPECT_EQ(plan.m_nFreiVormittag, 8 - 4);
    // A teacher left alone has capacity to spare.
    plan.m_nOptFlags = CStpElPlanung::kUeberspringen;
    ComputeCapacity(*hugo);
    EXPECT_EQ(plan.m_nFreiKapazitaet, 99);
}

TEST_F(KapazitaetTest, ARoomWithoutAnAllowedSlotIsFlagged)
{
    CRaum* r101 = m_Schule.r101;
    r101->m_nWochenStunden = 2;
    for (int s = 1; s <= 30; ++s) r101->m_Zeitwunsch.Set(s, 1);
    ComputeCapacity(*r101);
    EXPECT_NE(r101->m_Planung.m_nOptFlags & CStpElPlanung::kRaumOhneSlot, 0);
    r101->m_Zeitwunsch.Set(3, 0);
    ComputeCapacity(*r101);
    EXPECT_EQ(r101->m_Planung.m_nOptFlags & CStpElPlanung::kRaumOhneSlot, 0);
}

}  // namespace
