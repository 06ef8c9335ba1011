// The compaction of a complete plan moves an hour past the hour of another
// lesson in its way, which goes to another slot of that day, or swaps the
// hours of two slots (also to part a pair where no double is allowed, or to
// close a teacher's gap where two hours stand in the way), closes a
// teacher's gap at the cost of a class's in its last rounds, or
// moves hours round three slots, and at its end parts a pair of a group of
// parallel lessons even at some cost in gaps; what a split block
// lacks of a run, which the compaction costs.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "base/zeitwunscharray.h"
#include "bewertungstest.h"
#include "model/fachtage.h"
#include "model/fachtagzaehler.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "optimiser/besterslot.h"
#include "optimiser/blockteilung.h"
#include "optimiser/reparatur.h"
#include "optimiser/stpliste.h"

namespace {

using VerdichtenTest = BewertungTest;

// Classes 1a and 1b may stand only at periods 1 to 3 of days 1 and 2,
// Schmidt there too but for the given slots; German G of 1a (Schmidt, two
// hours) is counted by day.
class VerdichtenFachTest : public VerdichtenTest {
protected:
    CUnt& Deutsch(std::initializer_list<int> schmidtGesperrt)
    {
        const auto frueh = [](int s) { return s <= Slot(1, 3) || (s >= Slot(2, 1) && s <= Slot(2, 3)); };
        for (int s = 1; s <= 30; ++s) {
            if (!frueh(s)) {
                m_Schule.k1a->m_Zeitwunsch.Set(s, CZeitwunschArray::kGesperrt);
                m_Schule.k1b->m_Zeitwunsch.Set(s, CZeitwunschArray::kGesperrt);
            }
            if (!frueh(s) || std::find(schmidtGesperrt.begin(), schmidtGesperrt.end(), s) != schmidtGesperrt.end())
                m_Schule.schmidt->m_Zeitwunsch.Set(s, CZeitwunschArray::kGesperrt);
        }
        m_pZaehler = std::make_unique<CFachTagZaehler>(m_Schule.k1a, m_Schule.de);
        m_pZaehler->m_nGeplant = 2;
        m_Schule.k1a->m_apFachTagZaehler.push_back(m_pZaehler.get());
        CUnt& g = m_Unterrichte.Neu(2, {m_Schule.k1a}, {m_Schule.schmidt});
        g.m_apFa.push_back(m_Schule.de);
        g.m_apFachTagZaehler.push_back(m_pZaehler.get());
        return g;
    }
    void TearDown() override
    {
        TheUntListe().m_apPlanListe.clear();
        m_Schule.k1a->m_apFachTagZaehler.clear();
        m_pZaehler.reset();
        VerdichtenTest::TearDown();
    }
    // The plan placed, with one subject twice a day, then repaired and
    // compacted: the subject spreads and the plan stays whole.
    static void SpreadsByRepair(std::initializer_list<CUnt*> lektionen)
    {
        TheUntListe().m_apPlanListe = lektionen;
        RecalcStpLists(kStpLast);
        ASSERT_EQ(FalschPlatzierteStunden(), 0);
        ASSERT_EQ(GeteilteBloecke(), 0);
        ASSERT_EQ(FachZweimalImPlan(TheOptimierung()), 1);
        PlanReparieren(TheOptimierung());
        EXPECT_EQ(FachZweimalImPlan(TheOptimierung()), 0);
        EXPECT_EQ(GeteilteBloecke(), 0);
        EXPECT_EQ(FalschPlatzierteStunden(), 0);
        for (const CUnt* unt : TheUntListe().m_apPlanListe) EXPECT_EQ(unt->m_nOffen, 0);
    }
    // Class 1a is full: G (Schmidt) at day 1 period 1 and at the given
    // period, 3 (twice on the day) or 2 (a pair where no double period is
    // allowed), X (Maier) at the period left, Z (Hugo) at day 2 periods 1 to
    // 3. Schmidt may not teach at X's slot; Y (1b) holds him at day 2
    // periods 1 to 3. Wherever G's hour goes, two hours stand in its way (Z
    // or X, and Y); the subject spreads only when the hours of two slots
    // change places together (G to day 2, Z and Y to G's slot on day 1),
    // which the plan shows slot by slot: G once on each day.
    void SpreadsBySwappingTwoSlots(int zweite)
    {
        const int frei = 5 - zweite;
        CUnt& g = Deutsch({Slot(1, frei)});
        CUnt& x = m_Unterrichte.Neu(1, {m_Schule.k1a}, {m_Schule.maier});
        CUnt& z = m_Unterrichte.Neu(3, {m_Schule.k1a}, {m_Schule.hugo});
        CUnt& y = m_Unterrichte.Neu(3, {m_Schule.k1b}, {m_Schule.schmidt});
        ASSERT_TRUE(SetStunde(g, Slot(1, 1)));
        ASSERT_TRUE(SetStunde(g, Slot(1, zweite)));
        ASSERT_TRUE(SetStunde(x, Slot(1, frei)));
        for (int p = 1; p <= 3; ++p) {
            ASSERT_TRUE(SetStunde(z, Slot(2, p)));
            ASSERT_TRUE(SetStunde(y, Slot(2, p)));
        }
        SpreadsByRepair({&g, &x, &z, &y});
        for (const int tag : {1, 2}) {
            int stunden = 0;
            for (int p = 1; p <= 3; ++p) stunden += m_Schule.k1a->m_aSlots.GetUnt(Slot(tag, p)) == &g ? 1 : 0;
            EXPECT_EQ(stunden, 1) << tag;
        }
    }
    std::unique_ptr<CFachTagZaehler> m_pZaehler;
};

TEST_F(VerdichtenTest, TheHourInTheWayGoesToAnotherSlotOfTheDay)
{
    // Day 1: class 1a has A (Schmidt) at period 1 and X (Maier) at 3, a gap
    // at 2; class 1b has V (Maier) at 2 and W (Hugo) at 3. Schmidt may only
    // teach at period 1, Maier only at periods 2 to 4 of day 1. The gap
    // closes only when X takes period 2 and V goes on to period 4 (V to
    // period 3, the swap, meets W); then V and W change places, which
    // closes Maier's gap. W, free to go where it opens no gap, may then
    // stand anywhere that leaves 1b without one.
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
    const auto platziert = std::find_if(w.m_aStd.begin(), w.m_aStd.end(), [](const CUntStd& std) { return std.IstPlatziert(); });
    ASSERT_NE(platziert, w.m_aStd.end());
    const int sw = platziert->m_nStunde;
    EXPECT_TRUE(sw == Slot(1, 2) || sw == Slot(1, 4) || sw > Slot(1, 6)) << sw;
    EXPECT_EQ(FalschPlatzierteStunden(), 0);
    TheUntListe().m_apPlanListe.clear();
}

TEST_F(VerdichtenTest, ATeachersGapClosesWhenTheHoursOfTwoSlotsChangePlaces)
{
    // Schmidt teaches 1a and 1b together in A at day 1 period 1 and in U at
    // period 3, and may teach only at periods 1 to 3 of day 1: a gap at
    // period 2, where 1a has X (Maier) and 1b Y (Hugo), whose teachers may
    // teach only at periods 2 and 3. U meets two hours at period 2, so no
    // swap of two hours closes the gap; the classes' days are whole either
    // way. The gap closes only when U goes to period 2 and X and Y to
    // period 3 together.
    CUnt& a = m_Unterrichte.Neu(1, {m_Schule.k1a, m_Schule.k1b}, {m_Schule.schmidt});
    CUnt& u = m_Unterrichte.Neu(1, {m_Schule.k1a, m_Schule.k1b}, {m_Schule.schmidt});
    CUnt& x = m_Unterrichte.Neu(1, {m_Schule.k1a}, {m_Schule.maier});
    CUnt& y = m_Unterrichte.Neu(1, {m_Schule.k1b}, {m_Schule.hugo});
    for (int s = 1; s <= 30; ++s) {
        if (s > Slot(1, 3)) m_Schule.schmidt->m_Zeitwunsch.Set(s, CZeitwunschArray::kGesperrt);
        if (s != Slot(1, 2) && s != Slot(1, 3)) {
            m_Schule.maier->m_Zeitwunsch.Set(s, CZeitwunschArray::kGesperrt);
            m_Schule.hugo->m_Zeitwunsch.Set(s, CZeitwunschArray::kGesperrt);
        }
    }
    TheUntListe().m_apPlanListe = {&a, &u, &x, &y};
    ASSERT_TRUE(SetStunde(a, Slot(1, 1)));
    ASSERT_TRUE(SetStunde(u, Slot(1, 3)));
    ASSERT_TRUE(SetStunde(x, Slot(1, 2)));
    ASSERT_TRUE(SetStunde(y, Slot(1, 2)));
    RecalcStpLists(kStpLast);
    ASSERT_EQ(FalschPlatzierteStunden(), 0);
    PlanReparieren(TheOptimierung());
    for (CKla* kla : {m_Schule.k1a, m_Schule.k1b}) {
        EXPECT_EQ(kla->m_aSlots.GetUnt(Slot(1, 1)), &a) << kla->m_strName;
        EXPECT_EQ(kla->m_aSlots.GetUnt(Slot(1, 2)), &u) << kla->m_strName;
    }
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(Slot(1, 3)), &x);
    EXPECT_EQ(m_Schule.k1b->m_aSlots.GetUnt(Slot(1, 3)), &y);
    EXPECT_EQ(FalschPlatzierteStunden(), 0);
    TheUntListe().m_apPlanListe.clear();
}

TEST_F(VerdichtenTest, ATeachersGapClosesWhereItLeavesAClassAGap)
{
    // Schmidt may teach only at periods 1 to 3 of day 1: A (1a, which may
    // stand only at period 1) there, B (1b) at period 3, a gap at 2. 1b may
    // stand only at periods 2 to 4 of day 1, where D (Hugo, only at period
    // 4) holds period 4. B at period 2 closes Schmidt's gap and leaves 1b
    // one at period 3; a class gap costs more than a teacher's, so the
    // gaining moves keep B where it is, and only the last rounds, in which
    // a teacher's gap weighs more, take it.
    CUnt& a = m_Unterrichte.Neu(1, {m_Schule.k1a}, {m_Schule.schmidt});
    CUnt& b = m_Unterrichte.Neu(1, {m_Schule.k1b}, {m_Schule.schmidt});
    CUnt& d = m_Unterrichte.Neu(1, {m_Schule.k1b}, {m_Schule.hugo});
    for (int s = 1; s <= 30; ++s) {
        if (s > Slot(1, 3)) m_Schule.schmidt->m_Zeitwunsch.Set(s, CZeitwunschArray::kGesperrt);
        if (s != Slot(1, 1)) m_Schule.k1a->m_Zeitwunsch.Set(s, CZeitwunschArray::kGesperrt);
        if (s < Slot(1, 2) || s > Slot(1, 4)) m_Schule.k1b->m_Zeitwunsch.Set(s, CZeitwunschArray::kGesperrt);
        if (s != Slot(1, 4)) m_Schule.hugo->m_Zeitwunsch.Set(s, CZeitwunschArray::kGesperrt);
    }
    TheUntListe().m_apPlanListe = {&a, &b, &d};
    ASSERT_TRUE(SetStunde(a, Slot(1, 1)));
    ASSERT_TRUE(SetStunde(b, Slot(1, 3)));
    ASSERT_TRUE(SetStunde(d, Slot(1, 4)));
    RecalcStpLists(kStpLast);
    ASSERT_EQ(FalschPlatzierteStunden(), 0);
    PlanReparieren(TheOptimierung());
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(Slot(1, 1)), &a);
    EXPECT_EQ(m_Schule.k1b->m_aSlots.GetUnt(Slot(1, 2)), &b);
    EXPECT_EQ(m_Schule.k1b->m_aSlots.GetUnt(Slot(1, 3)), nullptr);
    EXPECT_EQ(m_Schule.k1b->m_aSlots.GetUnt(Slot(1, 4)), &d);
    for (int s = 1; s <= 30; ++s) {
        const CUnt* schmidt = m_Schule.schmidt->m_aSlots.GetUnt(s);
        EXPECT_EQ(schmidt, s == Slot(1, 1) ? &a : s == Slot(1, 2) ? &b : nullptr) << s;
    }
    EXPECT_EQ(FalschPlatzierteStunden(), 0);
    TheUntListe().m_apPlanListe.clear();
}

TEST_F(VerdichtenTest, TheBestPlansPassClosesATeachersGapByHoursGoingRoundThreeSlots)
{
    // Schmidt teaches S and T (1b) at periods 1 and 3 of day 1 and W (1a)
    // at period 1 of day 2: a gap at period 2 of day 1, where X (1a, Maier)
    // stands. 1a may stand only at periods 1 and 2 of day 1 and period 1 of
    // day 2 (Z, Hugo, at period 1), 1b only on day 1 (R with 2a, Hugo, at
    // period 2, where alone 2a may stand), Maier only on day 1. No move, no
    // swap and no chain of two runs closes the gap; W to period 2 of day 1,
    // X to period 1 and Z to day 2 do. The variants' compaction leaves it,
    // the best plan's pass takes it.
    CUnt& s = m_Unterrichte.Neu(1, {m_Schule.k1b}, {m_Schule.schmidt});
    CUnt& t = m_Unterrichte.Neu(1, {m_Schule.k1b}, {m_Schule.schmidt});
    CUnt& w = m_Unterrichte.Neu(1, {m_Schule.k1a}, {m_Schule.schmidt});
    CUnt& x = m_Unterrichte.Neu(1, {m_Schule.k1a}, {m_Schule.maier});
    CUnt& z = m_Unterrichte.Neu(1, {m_Schule.k1a}, {m_Schule.hugo});
    CUnt& r = m_Unterrichte.Neu(1, {m_Schule.k1b, m_Schule.k2a}, {m_Schule.hugo});
    for (int slot = 1; slot <= 30; ++slot) {
        const bool tag1 = slot <= Slot(1, 3);
        if (slot != Slot(1, 1) && slot != Slot(1, 2) && slot != Slot(2, 1)) m_Schule.k1a->m_Zeitwunsch.Set(slot, CZeitwunschArray::kGesperrt);
        if (!tag1) m_Schule.k1b->m_Zeitwunsch.Set(slot, CZeitwunschArray::kGesperrt);
        if (slot != Slot(1, 2)) m_Schule.k2a->m_Zeitwunsch.Set(slot, CZeitwunschArray::kGesperrt);
        if (!tag1) m_Schule.maier->m_Zeitwunsch.Set(slot, CZeitwunschArray::kGesperrt);
        if (!tag1 && slot != Slot(2, 1)) m_Schule.schmidt->m_Zeitwunsch.Set(slot, CZeitwunschArray::kGesperrt);
        if (slot != Slot(1, 1) && slot != Slot(1, 2) && slot != Slot(2, 1)) m_Schule.hugo->m_Zeitwunsch.Set(slot, CZeitwunschArray::kGesperrt);
    }
    TheUntListe().m_apPlanListe = {&s, &t, &w, &x, &z, &r};
    ASSERT_TRUE(SetStunde(s, Slot(1, 1)));
    ASSERT_TRUE(SetStunde(r, Slot(1, 2)));
    ASSERT_TRUE(SetStunde(t, Slot(1, 3)));
    ASSERT_TRUE(SetStunde(z, Slot(1, 1)));
    ASSERT_TRUE(SetStunde(x, Slot(1, 2)));
    ASSERT_TRUE(SetStunde(w, Slot(2, 1)));
    RecalcStpLists(kStpLast);
    ASSERT_EQ(FalschPlatzierteStunden(), 0);
    const auto schmidtsPlan = [&](std::initializer_list<std::pair<int, const CUnt*>> erwartet) {
        for (int slot = 1; slot <= 30; ++slot) {
            const CUnt* soll = nullptr;
            for (const auto& [bei, unt] : erwartet) soll = bei == slot ? unt : soll;
            EXPECT_EQ(m_Schule.schmidt->m_aSlots.GetUnt(slot), soll) << slot;
        }
    };
    PlanReparieren(TheOptimierung());
    schmidtsPlan({{Slot(1, 1), &s}, {Slot(1, 3), &t}, {Slot(2, 1), &w}});
    EXPECT_TRUE(BestenPlanNachbessern(TheOptimierung()));
    schmidtsPlan({{Slot(1, 1), &s}, {Slot(1, 2), &w}, {Slot(1, 3), &t}});
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(Slot(1, 1)), &x);
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(Slot(1, 2)), &w);
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(Slot(2, 1)), &z);
    EXPECT_EQ(m_Schule.k1b->m_aSlots.GetUnt(Slot(1, 2)), &r);
    EXPECT_EQ(FalschPlatzierteStunden(), 0);
    TheUntListe().m_apPlanListe.clear();
}

TEST_F(VerdichtenFachTest, ASubjectTwiceADaySpreadsBySwappingTheHoursOfTwoSlots) { SpreadsBySwappingTwoSlots(3); }

TEST_F(VerdichtenFachTest, APairWhereNoDoubleIsAllowedSpreadsBySwappingTheHoursOfTwoSlots) { SpreadsBySwappingTwoSlots(2); }

TEST_F(VerdichtenFachTest, ASwapChainMovesADoublePeriodStandingWholeAsOne)
{
    // Class 1a is full: G at day 1 periods 1 and 3, Z (Hugo) at day 1
    // period 2 and day 2 period 3, the double period X (Maier) whole at
    // day 2 periods 1 and 2; Y (1b, Schmidt) holds day 2 period 2, and
    // Schmidt may not teach at day 1 period 2 and day 2 period 3. G spreads
    // only when its hour at period 3 goes to day 2 period 2 and X moves
    // whole to day 1 periods 2 and 3, Z and Y with them.
    CUnt& g = Deutsch({Slot(1, 2), Slot(2, 3)});
    CUnt& x = m_Unterrichte.Neu(2, {m_Schule.k1a}, {m_Schule.maier});
    x.m_nDoppelMin = 1;
    CUnt& z = m_Unterrichte.Neu(2, {m_Schule.k1a}, {m_Schule.hugo});
    CUnt& y = m_Unterrichte.Neu(1, {m_Schule.k1b}, {m_Schule.schmidt});
    ASSERT_TRUE(SetStunde(g, Slot(1, 1)));
    ASSERT_TRUE(SetStunde(g, Slot(1, 3)));
    ASSERT_TRUE(SetStunde(z, Slot(1, 2)));
    ASSERT_TRUE(SetStunde(z, Slot(2, 3)));
    ASSERT_TRUE(SetStunde(x, Slot(2, 1)));
    ASSERT_TRUE(SetStunde(x, Slot(2, 2)));
    ASSERT_TRUE(SetStunde(y, Slot(2, 2)));
    SpreadsByRepair({&g, &x, &z, &y});
}

TEST_F(VerdichtenFachTest, ASubjectTwiceADaySpreadsByHoursGoingRoundThreeSlots)
{
    // Class 1a is full: G at day 1 periods 1 and 3 (twice on the day), X
    // (Maier, who may teach on day 1 only) between them, Z (Hugo) at day 2
    // periods 1 to 3; Schmidt may not teach at day 1 period 2 (G makes no
    // double period), Hugo not at day 1 periods 1 and 3. No hour
    // takes another's slot, nor do two runs of slots change their hours
    // (one of Z's hours would go to period 1 or 3 of day 1, or X to day 2):
    // G spreads only when one of its hours goes to day 2, Z's hour there to
    // X's slot and X to the slot G left.
    CUnt& g = Deutsch({Slot(1, 2)});
    CUnt& x = m_Unterrichte.Neu(1, {m_Schule.k1a}, {m_Schule.maier});
    CUnt& z = m_Unterrichte.Neu(3, {m_Schule.k1a}, {m_Schule.hugo});
    for (int s = Slot(2, 1); s <= 30; ++s) m_Schule.maier->m_Zeitwunsch.Set(s, CZeitwunschArray::kGesperrt);
    m_Schule.hugo->m_Zeitwunsch.Set(Slot(1, 1), CZeitwunschArray::kGesperrt);
    m_Schule.hugo->m_Zeitwunsch.Set(Slot(1, 3), CZeitwunschArray::kGesperrt);
    ASSERT_TRUE(SetStunde(g, Slot(1, 1)));
    ASSERT_TRUE(SetStunde(g, Slot(1, 3)));
    ASSERT_TRUE(SetStunde(x, Slot(1, 2)));
    for (int p = 1; p <= 3; ++p) ASSERT_TRUE(SetStunde(z, Slot(2, p)));
    SpreadsByRepair({&g, &x, &z});
}

TEST_F(VerdichtenFachTest, TheBestPlansPassPartsATwoHourSubjectsNeighbouringDays)
{
    // Class 1a may stand only at period 1 of each day and is full: G
    // (German, two hours, Schmidt) on days 1 and 2, X (Maier) on days 3 to
    // 5. Every move keeps the gaps and the subjects twice as they are; G's
    // hour of day 2 swapping with one of X's parts G's days. The best plan's
    // pass does so where the weights of a subject's days ask for it (as the
    // placement rates them), and leaves the plan where they are 0.
    for (const bool gewichtet : {true, false}) {
        if (gewichtet) Gewichte({{4, 12}, {5, 6}});
        for (int s = 1; s <= 30; ++s) {
            if (s % 6 != 1) m_Schule.k1a->m_Zeitwunsch.Set(s, CZeitwunschArray::kGesperrt);
        }
        m_pZaehler = std::make_unique<CFachTagZaehler>(m_Schule.k1a, m_Schule.de);
        m_pZaehler->m_nGeplant = 2;
        m_Schule.k1a->m_apFachTagZaehler = {m_pZaehler.get()};
        CUnt& g = m_Unterrichte.Neu(2, {m_Schule.k1a}, {m_Schule.schmidt});
        g.m_apFa.push_back(m_Schule.de);
        g.m_apFachTagZaehler.push_back(m_pZaehler.get());
        CUnt& x = m_Unterrichte.Neu(3, {m_Schule.k1a}, {m_Schule.maier});
        ASSERT_TRUE(SetStunde(g, Slot(1, 1)));
        ASSERT_TRUE(SetStunde(g, Slot(2, 1)));
        for (const int tag : {3, 4, 5}) ASSERT_TRUE(SetStunde(x, Slot(tag, 1)));
        TheUntListe().m_apPlanListe = {&g, &x};
        RecalcStpLists(kStpLast);
        ASSERT_EQ(FalschPlatzierteStunden(), 0);
        EXPECT_EQ(BestenPlanNachbessern(TheOptimierung()), gewichtet);
        std::vector<int> tage;
        for (int tag = 1; tag <= 5; ++tag) {
            const CUnt* dort = m_Schule.k1a->m_aSlots.GetUnt(Slot(tag, 1));
            EXPECT_TRUE(dort == &g || dort == &x) << tag;
            if (dort == &g) tage.push_back(tag);
        }
        ASSERT_EQ(tage.size(), 2U);
        const int abstand = tage[1] - tage[0];
        EXPECT_EQ(abstand == 1 || abstand == 4, !gewichtet) << tage[0] << " " << tage[1];
        EXPECT_EQ(FachZweimalImPlan(TheOptimierung()), 0);
        // The next round starts from an empty plan.
        for (CUnt* unt : {&g, &x}) {
            while (!unt->m_aStd.empty() && unt->m_aStd.front().IstPlatziert()) unt->DeleteStd(unt->m_aStd.front().m_nStunde, CUnt::kBereichBleibt);
        }
        RecalcStpLists(kStpLast);
        m_Schule.k1a->m_apFachTagZaehler.clear();
        Gewichte({});
    }
}

// Class 1a's lessons, each of one subject and teacher with a counter of the
// class and subject, placed where the test says; the compaction then
// spreads them as their lessons ask.
class VerdichtenVerteilungTest : public VerdichtenTest {
protected:
    CUnt& Lektion(CFa* fa, CLe* le, int doppel, std::initializer_list<int> slots)
    {
        const auto stunden = static_cast<int>(slots.size());
        auto& zaehler = m_apZaehler.emplace_back(std::make_unique<CFachTagZaehler>(m_Schule.k1a, fa));
        zaehler->m_nGeplant = static_cast<std::uint8_t>(stunden);
        zaehler->m_nDoppelMin = zaehler->m_nDoppelMax = static_cast<std::uint8_t>(doppel);
        m_Schule.k1a->m_apFachTagZaehler.push_back(zaehler.get());
        CUnt& unt = m_Unterrichte.Neu(stunden, {m_Schule.k1a}, {le});
        unt.m_apFa.push_back(fa);
        unt.m_nDoppelMin = unt.m_nDoppelMax = static_cast<std::uint8_t>(doppel);
        unt.m_apFachTagZaehler.push_back(zaehler.get());
        for (const int s : slots) EXPECT_TRUE(SetStunde(unt, s));
        TheUntListe().m_apPlanListe.push_back(&unt);
        return unt;
    }
    void TearDown() override
    {
        TheUntListe().m_apPlanListe.clear();
        m_Schule.k1a->m_apFachTagZaehler.clear();
        m_Schule.k1b->m_apFachTagZaehler.clear();
        m_Schule.k1a->m_nStdProTagMax = CKlaLe::kKeineGrenze;
        m_apZaehler.clear();
        VerdichtenTest::TearDown();
    }
    // The compaction of the plan as placed, which is whole and free of
    // faults before and after.
    static void Verdichten()
    {
        RecalcStpLists(kStpLast);
        ASSERT_EQ(FalschPlatzierteStunden(), 0);
        PlanReparieren(TheOptimierung());
        EXPECT_EQ(FalschPlatzierteStunden(), 0);
        EXPECT_EQ(GeteilteBloecke(), 0);
        for (const CUnt* unt : TheUntListe().m_apPlanListe) EXPECT_EQ(unt->m_nOffen, 0);
    }
    // By day (from 1), the periods at which 1a holds the lesson (null:
    // any lesson), read slot by slot.
    [[nodiscard]] std::vector<std::vector<int>> Tage(const CUnt* unt) const
    {
        std::vector<std::vector<int>> tage(6);
        for (int tag = 1; tag <= 5; ++tag) {
            for (int p = 1; p <= 6; ++p) {
                const CUnt* dort = m_Schule.k1a->m_aSlots.GetUnt(Slot(tag, p));
                if (dort != nullptr && (unt == nullptr || dort == unt)) tage[static_cast<std::size_t>(tag)].push_back(p);
            }
        }
        return tage;
    }
    std::vector<std::unique_ptr<CFachTagZaehler>> m_apZaehler;
};

TEST_F(VerdichtenVerteilungTest, ThreeSinglesWithoutADoubleGoToThreeDays)
{
    // Maths (Hugo), no double allowed, stands as a pair on day 1 and once
    // on day 2; German (Maier) once on days 1 and 2 beside it.
    CUnt& ma = Lektion(m_Schule.ma, m_Schule.hugo, 0, {Slot(1, 1), Slot(1, 2), Slot(2, 1)});
    Lektion(m_Schule.de, m_Schule.maier, 0, {Slot(1, 3), Slot(2, 2)});
    ASSERT_EQ(FachZweimalImPlan(TheOptimierung()), 1);
    Verdichten();
    const std::vector<std::vector<int>> tage = Tage(&ma);
    int stunden = 0;
    for (int tag = 1; tag <= 5; ++tag) {
        EXPECT_LE(tage[static_cast<std::size_t>(tag)].size(), 1U) << "day " << tag;
        stunden += static_cast<int>(tage[static_cast<std::size_t>(tag)].size());
    }
    EXPECT_EQ(stunden, 3);
    EXPECT_EQ(FachZweimalImPlan(TheOptimierung()), 0);
}

TEST_F(VerdichtenVerteilungTest, TheDoubleAskedStaysAndTheSingleBesideItLeavesItsDay)
{
    // German (Maier), one double: the double at day 1 periods 1 and 2 and
    // the single at period 3, a double and a single on one day.
    CUnt& de = Lektion(m_Schule.de, m_Schule.maier, 1, {Slot(1, 1), Slot(1, 2), Slot(1, 3)});
    Lektion(m_Schule.ma, m_Schule.hugo, 0, {Slot(2, 1), Slot(3, 1)});
    ASSERT_EQ(FachZweimalImPlan(TheOptimierung()), 1);
    Verdichten();
    const std::vector<std::vector<int>> tage = Tage(&de);
    int doppel = 0;
    int einzeln = 0;
    for (int tag = 1; tag <= 5; ++tag) {
        const std::vector<int>& p = tage[static_cast<std::size_t>(tag)];
        if (p.size() == 2 && p[1] == p[0] + 1) ++doppel;
        if (p.size() == 1) ++einzeln;
        EXPECT_LE(p.size(), 2U) << "day " << tag;
    }
    EXPECT_EQ(doppel, 1);
    EXPECT_EQ(einzeln, 1);
    EXPECT_EQ(FachZweimalImPlan(TheOptimierung()), 0);
}

TEST_F(VerdichtenVerteilungTest, ASecondPairBeyondTheMaximumPartsEvenWhereThatLeavesAGap)
{
    // Maths (Hugo), one double allowed, stands as pairs at periods 2 and 3
    // of days 1 and 2, between German (Maier) at period 1 and sport
    // (Schmidt) at period 4, whose teachers may teach only there. Parting
    // a pair leaves a gap in 1a's day; the pair beyond the maximum costs
    // more in the class than that gap.
    for (int s = 1; s <= 30; ++s) {
        if (s != Slot(1, 1) && s != Slot(2, 1)) m_Schule.maier->m_Zeitwunsch.Set(s, CZeitwunschArray::kGesperrt);
        if (s != Slot(1, 4) && s != Slot(2, 4)) m_Schule.schmidt->m_Zeitwunsch.Set(s, CZeitwunschArray::kGesperrt);
    }
    CUnt& ma = Lektion(m_Schule.ma, m_Schule.hugo, 1, {Slot(1, 2), Slot(1, 3), Slot(2, 2), Slot(2, 3)});
    Lektion(m_Schule.de, m_Schule.maier, 0, {Slot(1, 1), Slot(2, 1)});
    Lektion(m_Schule.sp, m_Schule.schmidt, 0, {Slot(1, 4), Slot(2, 4)});
    ASSERT_EQ(PaareUeberMaximum(ma, TheZeitraster()), 1);
    Verdichten();
    EXPECT_EQ(PaareUeberMaximum(ma, TheZeitraster()), 0);
    const std::vector<std::vector<int>> tage = Tage(&ma);
    int doppel = 0;
    int stunden = 0;
    for (int tag = 1; tag <= 5; ++tag) {
        const std::vector<int>& p = tage[static_cast<std::size_t>(tag)];
        if (p.size() == 2 && p[1] == p[0] + 1) ++doppel;
        EXPECT_LE(p.size(), 2U) << "day " << tag;
        stunden += static_cast<int>(p.size());
    }
    EXPECT_EQ(doppel, 1);
    EXPECT_EQ(stunden, 4);
}

TEST_F(VerdichtenVerteilungTest, AClassWithADayLimitGetsNoDayBeyondIt)
{
    // 1a may have two periods a day; day 1 holds three lessons of one
    // period each, of three teachers.
    m_Schule.k1a->m_nStdProTagMax = 2;
    Lektion(m_Schule.ma, m_Schule.hugo, 0, {Slot(1, 1)});
    Lektion(m_Schule.de, m_Schule.maier, 0, {Slot(1, 2)});
    Lektion(m_Schule.sp, m_Schule.schmidt, 0, {Slot(1, 3)});
    Verdichten();
    const std::vector<std::vector<int>> tage = Tage(nullptr);
    int stunden = 0;
    for (int tag = 1; tag <= 5; ++tag) {
        const std::vector<int>& p = tage[static_cast<std::size_t>(tag)];
        EXPECT_LE(p.size(), 2U) << "day " << tag;
        // No gap either.
        if (!p.empty()) {
            EXPECT_EQ(p.back() - p.front() + 1, static_cast<int>(p.size())) << "day " << tag;
        }
        stunden += static_cast<int>(p.size());
    }
    EXPECT_EQ(stunden, 3);
}

TEST_F(VerdichtenVerteilungTest, MovesRatedFromTheDaysBitsCostWhatTheirDaysCostOnceMade)
{
    // 1a's week nearly full of subjects counted by day (singles side by
    // side, a double allowed, a subject twice), 1b sharing its teachers:
    // every swap chain and swap the compaction could take, rated before it
    // is made, costs what the days cost once it is, and the subject counts
    // kept through hundreds of moves are those counted afresh.
    Lektion(m_Schule.ma, m_Schule.hugo, 0, {Slot(1, 1), Slot(1, 2), Slot(2, 1), Slot(3, 4)});
    Lektion(m_Schule.de, m_Schule.maier, 1, {Slot(1, 3), Slot(1, 4), Slot(2, 2), Slot(4, 1)});
    Lektion(m_Schule.sp, m_Schule.schmidt, 1, {Slot(2, 3), Slot(2, 4), Slot(3, 1), Slot(3, 2), Slot(5, 1)});
    for (const int p : {1, 2, 3}) {
        CUnt& unt = m_Unterrichte.Neu(1, {m_Schule.k1b}, {p == 1 ? m_Schule.hugo : p == 2 ? m_Schule.maier : m_Schule.schmidt});
        ASSERT_TRUE(SetStunde(unt, Slot(4, p + 1)));
        TheUntListe().m_apPlanListe.push_back(&unt);
    }
    RecalcStpLists(kStpLast);
    ASSERT_EQ(FalschPlatzierteStunden(), 0);
    ASSERT_GT(FachZweimalImPlan(TheOptimierung()), 0);
    EXPECT_EQ(VerdichtenNachrechnen(TheOptimierung(), 2000), 0);
}

TEST_F(VerdichtenVerteilungTest, AGroupOfParallelLessonsPartsItsPairThoughItsTeachersGetGaps)
{
    // 1a and 1b may stand only at periods 1 to 3 of days 1 and 2. Their
    // electives, maths of 1a (Hugo) and German of 1b (Maier), two hours
    // each and no double allowed, stand side by side at day 1 periods 1
    // and 2; the lesson of both classes (Schmidt, four hours) holds the
    // rest of their weeks, so the two electives always stand at the same
    // slots. Hugo and Maier teach on day 2 at periods 5 and 6 only, and
    // may teach at day 1 periods 1 and 2 and day 2 period 1 besides: the
    // pair parts only when both electives go to day 2 period 1 together
    // and the common lesson to their slot on day 1, which leaves each of
    // the two teachers three gaps on day 2 (more than the pairs cost).
    // Schmidt may not teach at day 1 period 1.
    m_Schule.schmidt->m_Zeitwunsch.Set(Slot(1, 1), CZeitwunschArray::kGesperrt);
    for (int s = 1; s <= 30; ++s) {
        const bool klassen = s <= Slot(1, 3) || (s >= Slot(2, 1) && s <= Slot(2, 3));
        const bool lehrer = s == Slot(1, 1) || s == Slot(1, 2) || s == Slot(2, 1) || s == Slot(2, 5) || s == Slot(2, 6);
        if (!klassen) {
            m_Schule.k1a->m_Zeitwunsch.Set(s, CZeitwunschArray::kGesperrt);
            m_Schule.k1b->m_Zeitwunsch.Set(s, CZeitwunschArray::kGesperrt);
        }
        if (!lehrer) {
            m_Schule.hugo->m_Zeitwunsch.Set(s, CZeitwunschArray::kGesperrt);
            m_Schule.maier->m_Zeitwunsch.Set(s, CZeitwunschArray::kGesperrt);
        }
    }
    CUnt& ma = Lektion(m_Schule.ma, m_Schule.hugo, 0, {Slot(1, 1), Slot(1, 2)});
    auto& zaehler = m_apZaehler.emplace_back(std::make_unique<CFachTagZaehler>(m_Schule.k1b, m_Schule.de));
    zaehler->m_nGeplant = 2;
    m_Schule.k1b->m_apFachTagZaehler.push_back(zaehler.get());
    CUnt& de = m_Unterrichte.Neu(2, {m_Schule.k1b}, {m_Schule.maier});
    de.m_apFa.push_back(m_Schule.de);
    de.m_apFachTagZaehler.push_back(zaehler.get());
    CUnt& beide = m_Unterrichte.Neu(4, {m_Schule.k1a, m_Schule.k1b}, {m_Schule.schmidt});
    CUnt& hugo = m_Unterrichte.Neu(2, {}, {m_Schule.hugo});
    CUnt& maier = m_Unterrichte.Neu(2, {}, {m_Schule.maier});  // both stay placed (Verdichten checks it)
    for (const int s : {Slot(1, 1), Slot(1, 2)}) ASSERT_TRUE(SetStunde(de, s));
    for (const int s : {Slot(1, 3), Slot(2, 1), Slot(2, 2), Slot(2, 3)}) ASSERT_TRUE(SetStunde(beide, s));
    for (const int s : {Slot(2, 5), Slot(2, 6)}) {
        ASSERT_TRUE(SetStunde(hugo, s));
        ASSERT_TRUE(SetStunde(maier, s));
    }
    for (CUnt* unt : {&de, &beide, &hugo, &maier}) TheUntListe().m_apPlanListe.push_back(unt);
    ASSERT_EQ(PaareUeberMaximum(ma, TheZeitraster()), 1);
    ASSERT_EQ(PaareUeberMaximum(de, TheZeitraster()), 1);
    Verdichten();
    EXPECT_EQ(PaareUeberMaximum(ma, TheZeitraster()), 0);
    EXPECT_EQ(PaareUeberMaximum(de, TheZeitraster()), 0);
    EXPECT_EQ(FachZweimalImPlan(TheOptimierung()), 0);
    // Slot by slot: the electives at day 1 period 1 and day 2 period 1,
    // the common lesson beside them.
    const struct {
        int slot;
        const CUnt* a;
        const CUnt* b;
    } plan[] = {{Slot(1, 1), &ma, &de},       {Slot(1, 2), &beide, &beide}, {Slot(1, 3), &beide, &beide},
                {Slot(2, 1), &ma, &de},       {Slot(2, 2), &beide, &beide}, {Slot(2, 3), &beide, &beide}};
    for (const auto& zeile : plan) {
        EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(zeile.slot), zeile.a) << zeile.slot;
        EXPECT_EQ(m_Schule.k1b->m_aSlots.GetUnt(zeile.slot), zeile.b) << zeile.slot;
    }
}

// What a block standing split lacks of a run of its own: each block without
// a run, longest first, takes the longest run left.
TEST_F(VerdichtenTest, ASplitBlockLacksThePeriodsItsLongestRunMisses)
{
    struct Fall {
        const char* name;
        std::vector<int> bloecke;
        std::vector<int> slots;
        int fehlend;
    };
    const std::vector<Fall> faelle = {
        {"whole", {3}, {Slot(1, 1), Slot(1, 2), Slot(1, 3)}, 0},
        {"three days", {3}, {Slot(1, 1), Slot(2, 1), Slot(3, 1)}, 2},
        {"pair and one", {3}, {Slot(1, 1), Slot(1, 2), Slot(2, 4)}, 1},
        {"apart on a day", {3}, {Slot(1, 1), Slot(1, 3), Slot(1, 5)}, 2},
        {"across the day's end", {2}, {Slot(1, 6), Slot(2, 1)}, 1},
        {"two doubles, one whole", {2, 2}, {Slot(1, 1), Slot(1, 2), Slot(2, 1), Slot(3, 1)}, 1},
        {"three and two, pair taken by the double", {3, 2}, {Slot(1, 1), Slot(1, 2), Slot(2, 1), Slot(3, 1), Slot(4, 1)}, 2},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(FehlendeBlockStunden(fall.bloecke, fall.slots), fall.fehlend) << fall.name;
        EXPECT_EQ(fall.fehlend == 0, GeteilteBloecke(fall.bloecke, fall.slots, 0) == 0) << fall.name;
    }
}

}  // namespace
