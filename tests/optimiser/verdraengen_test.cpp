// The last repairs of open hours: an hour whose only allowed slot is held
// by another lesson takes it when that lesson can move to a free slot, by
// a chain of moves or by pushing the lesson out and placing it again.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/zeitwunscharray.h"
#include "kleinlauf.h"
#include "model/kla.h"
#include "model/untstd.h"
#include "optimiser/auswerfen.h"
#include "optimiser/stpliste.h"
#include "optimiser/verdraengen.h"

namespace {

class VerdraengenTest : public KleinLaufTest {
protected:
    void SetUp() override
    {
        KleinLaufTest::SetUp();
        COptEinstellungen& e = TheOptEinstellungen();
        e.m_nPlaeneJeSerie = 1;
        e.m_nSchritteJePlan = 1;
        e.m_nProzentKlassenstunden = 0;
        Lauf('A');
    }

    static bool Teilen(const std::vector<CLe*>& a, const std::vector<CLe*>& b)
    {
        return std::any_of(a.begin(), a.end(), [&b](const CLe* le) { return std::find(b.begin(), b.end(), le) != b.end(); });
    }

    // A lesson U of one class taken out of its slot s, and a lesson X of the
    // same class with other teachers at slot t, whose teachers are free at
    // s while U's are free at t: U may only stand at t. False when the plan holds no such pair.
    bool Waehle()
    {
        for (CUnt* u : TheUntListe().m_apPlanListe) {
            if (u->m_apKla.size() != 1 || u->m_nOffen != 0 || u->m_aStd.empty()) continue;
            const int s = u->m_aStd.front().m_nStunde;
            for (CUnt* x : TheUntListe().m_apPlanListe) {
                if (x == u || x->m_apKla != u->m_apKla || Teilen(x->m_apLe, u->m_apLe)) continue;
                for (const CUntStd& std : x->m_aStd) {
                    const int t = std.m_nStunde;
                    if (t <= 0 || (std.m_nFlags & CUntStd::kFixiert) != 0) continue;
                    const auto frei = [](const std::vector<CLe*>& lehrer, int slot) {
                        return std::none_of(lehrer.begin(), lehrer.end(),
                                            [slot](const CLe* le) { return le->m_aSlots.GetUnt(slot) != nullptr; });
                    };
                    if (!frei(x->m_apLe, s) || !frei(u->m_apLe, t)) continue;
                    m_pU = u;
                    m_pX = x;
                    m_nS = s;
                    m_nT = t;
                    u->DeleteStd(s, CUnt::kBereichBleibt);
                    RecalcStpLists(kStpLast);
                    for (int slot = 1; slot <= TheZeitraster().GetStunden(); ++slot) {
                        if (slot != t) u->m_Zeitwunsch.Set(slot, CZeitwunschArray::kGesperrt);
                    }
                    return true;
                }
            }
        }
        return false;
    }

    static bool Steht(const CUnt& unt, int stunde)
    {
        return std::any_of(unt.m_aStd.begin(), unt.m_aStd.end(), [stunde](const CUntStd& std) { return std.m_nStunde == stunde; });
    }

    // Every class slot holds one lesson at most.
    static int Kollisionen()
    {
        int kollisionen = 0;
        for (const auto& element : TheDaten().GetListe('K')->Elemente()) {
            const auto* kla = static_cast<const CKla*>(element.get());
            for (int s = 1; s <= TheZeitraster().GetStunden(); ++s) kollisionen += kla->m_aSlots.GetWeitereAnzahl(s);
        }
        return kollisionen + LehrerKollisionen();
    }

    CUnt* m_pU = nullptr;
    CUnt* m_pX = nullptr;
    int m_nS = 0;
    int m_nT = 0;
};

TEST_F(VerdraengenTest, AnOpenHourTakesTheSlotOfALessonThatCanMove)
{
    ASSERT_TRUE(Waehle());
    const int vorher = Kollisionen();
    OffeneVerdraengen(TheOptimierung());
    EXPECT_EQ(m_pU->m_nOffen, 0);
    EXPECT_TRUE(Steht(*m_pU, m_nT));
    EXPECT_FALSE(Steht(*m_pX, m_nT));
    EXPECT_EQ(m_pX->m_nOffen, 0);
    EXPECT_EQ(Kollisionen(), vorher);
}

TEST_F(VerdraengenTest, AFixedLessonIsNotMovedAndTheHourStaysOpen)
{
    ASSERT_TRUE(Waehle());
    m_pX->m_nFlags |= CUnt::kFixiert;
    OffeneVerdraengen(TheOptimierung());
    EXPECT_EQ(m_pU->m_nOffen, 1);
    EXPECT_TRUE(Steht(*m_pX, m_nT));
    m_pX->m_nFlags &= ~CUnt::kFixiert;
}

// The hours the run left open (the small school's classes hold more hours
// than slots) stay out of the way: only U's hour is to be placed.
class AuswerfenTest : public VerdraengenTest {
protected:
    void SetUp() override
    {
        VerdraengenTest::SetUp();
        ASSERT_TRUE(Waehle());
        for (CUnt* unt : TheUntListe().m_apPlanListe) {
            if (unt == m_pU || unt->m_nOffen == 0) continue;
            unt->m_nFlags |= CUnt::kFixiert;
            m_apFest.push_back(unt);
        }
    }
    void TearDown() override
    {
        for (CUnt* unt : m_apFest) unt->m_nFlags &= ~CUnt::kFixiert;
        VerdraengenTest::TearDown();
    }

    std::vector<CUnt*> m_apFest;
};

TEST_F(AuswerfenTest, AnOpenHourPushesTheLessonInItsWayOutAndThatLessonIsPlacedAgain)
{
    const int vorher = Kollisionen();
    EXPECT_EQ(OffeneAuswerfen(TheOptimierung()), 1);
    EXPECT_EQ(m_pU->m_nOffen, 0);
    EXPECT_TRUE(Steht(*m_pU, m_nT));
    EXPECT_FALSE(Steht(*m_pX, m_nT));
    EXPECT_EQ(m_pX->m_nOffen, 0);
    EXPECT_EQ(Kollisionen(), vorher);
}

TEST_F(AuswerfenTest, WhenNoOpenHourCanBePlacedThePlanStaysAsItWas)
{
    m_pX->m_nFlags |= CUnt::kFixiert;
    const std::uint64_t vorher = PlanFingerabdruck();
    EXPECT_EQ(OffeneAuswerfen(TheOptimierung()), 0);
    EXPECT_EQ(m_pU->m_nOffen, 1);
    EXPECT_EQ(PlanFingerabdruck(), vorher);
    m_pX->m_nFlags &= ~CUnt::kFixiert;
}

}  // namespace
