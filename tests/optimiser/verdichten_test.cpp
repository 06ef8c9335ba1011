// The compaction of a complete plan moves an hour past the hour of another
// lesson in its way, which goes to another slot of that day.

#include <gtest/gtest.h>

#include "base/zeitwunscharray.h"
#include "bewertungstest.h"
#include "model/untliste.h"
#include "optimiser/besterslot.h"
#include "optimiser/reparatur.h"
#include "optimiser/stpliste.h"

namespace {

using VerdichtenTest = BewertungTest;

TEST_F(VerdichtenTest, TheHourInTheWayGoesToAnotherSlotOfTheDay)
{
    // Day 1: class 1a has A (Schmidt) at period 1 and X (Maier) at 3, a gap
    // at 2; class 1b has V (Maier) at 2 and W (Hugo) at 3. Schmidt may only
    // teach at period 1, Maier only at periods 2 to 4 of day 1. The gap
    // closes only when X takes period 2 and V goes on to period 4 (V to
    // period 3, the swap, meets W); then V and W change places, which
    // closes Maier's gap.
    CUnt& a = m_Unterrichte.Neu(1, {m_Schule.k1a}, {m_Schule.schmidt});
    CUnt& x = m_Unterrichte.Neu(1, {m_Schule.k1a}, {m_Schule.maier});
    CUnt& v = m_Unterrichte.Neu(1, {m_Schule.k1b}, {m_Schule.maier});
    CUnt& w = m_Unterrichte.Neu(1, {m_Schule.k1b}, {m_Schule.hugo});
    for (int s = 1; s <= 30; ++s) {
        if (s != Slot(1, 1)) m_Schule.schmidt->m_Zeitwunsch.Set(s, CZeitwunschArray::kGesperrt);
        if (s < Slot(1, 2) || s > Slot(1, 4)) m_Schule.maier->m_Zeitwunsch.Set(s, CZeitwunschArray::kGesperrt);
    }
    TheUntListe().m_apPlanListe = {&a, &x, &v, &w};
    ASSERT_TRUE(SetStunde(a, Slot(1, 1)));
    ASSERT_TRUE(SetStunde(x, Slot(1, 3)));
    ASSERT_TRUE(SetStunde(v, Slot(1, 2)));
    ASSERT_TRUE(SetStunde(w, Slot(1, 3)));
    RecalcStpLists(kStpLast);
    ASSERT_EQ(FalschPlatzierteStunden(), 0);
    PlanReparieren(TheOptimierung());
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(Slot(1, 1)), &a);
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(Slot(1, 2)), &x);
    EXPECT_EQ(m_Schule.k1b->m_aSlots.GetUnt(Slot(1, 3)), &v);
    EXPECT_EQ(m_Schule.k1b->m_aSlots.GetUnt(Slot(1, 4)), &w);
    EXPECT_EQ(FalschPlatzierteStunden(), 0);
    TheUntListe().m_apPlanListe.clear();
}

}  // namespace
