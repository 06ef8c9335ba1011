// The last repairs of open hours: an hour whose only allowed slot is held
// by another lesson takes it when that lesson can move to a free slot, by
// a chain of moves or by pushing the lesson out and placing it again; the
// last stage of a variant also takes hours off collisions and blocked slots.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/zeitwunscharray.h"
#include "kleinlauf.h"
#include "model/kla.h"
#include "model/untstd.h"
#include "optimiser/auswerfen.h"
#include "optimiser/besterslot.h"
#include "optimiser/blockteilung.h"
#include "optimiser/reparatur.h"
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

// U's other hours, on slots now blocked for U, taken out: all its hours
// are open, and one of them may stand at t. Its hours.
int UAllein(CUnt& u)
{
    for (std::size_t k = u.m_aStd.size(); k > 0; --k) {
        const CUntStd& std = u.m_aStd[k - 1];
        if (std.IstPlatziert()) u.DeleteStd(std.m_nStunde, CUnt::kBereichBleibt);
    }
    RecalcStpLists(kStpLast);
    return u.m_nOffen;
}

// The last stage places an open hour as the ejection does, on the hard rules
// alone.
TEST_F(AuswerfenTest, TheRepairStagePlacesAnOpenHourByMovingTheLessonInItsWay)
{
    const int offen = UAllein(*m_pU);
    const int vorher = Kollisionen();
    const CReparaturErgebnis ergebnis = PlanReparieren(TheOptimierung());
    EXPECT_EQ(ergebnis.m_nHerausgenommen, 0);
    EXPECT_EQ(ergebnis.m_nGesetzt, 1);
    EXPECT_EQ(m_pU->m_nOffen, offen - 1);
    EXPECT_TRUE(Steht(*m_pU, m_nT));
    EXPECT_FALSE(Steht(*m_pX, m_nT));
    EXPECT_EQ(m_pX->m_nOffen, 0);
    EXPECT_EQ(Kollisionen(), vorher);
}

// An hour on a collision or a blocked slot never stays there: it is taken
// out and placed where it may stand, the lesson in its way moved on; when
// that lesson may not move, the hour stays open.
TEST_F(AuswerfenTest, TheRepairStageTakesHoursOffCollisionsAndBlockedSlots)
{
    struct Fall {
        const char* name;
        int slot;     // where U is put: beside X, or its old slot, now blocked
        bool xFest;   // X may not move
        bool gesetzt;  // U stands at t in the end
    };
    const int offen = UAllein(*m_pU);
    const int vorher = Kollisionen();
    for (const Fall& fall : {Fall{"collision", m_nT, false, true}, Fall{"collision, X fixed", m_nT, true, false},
                             Fall{"blocked", m_nS, false, true}, Fall{"blocked, X fixed", m_nS, true, false}}) {
        SCOPED_TRACE(fall.name);
        if (fall.xFest) m_pX->m_nFlags |= CUnt::kFixiert;
        ASSERT_TRUE(SetStunde(*m_pU, fall.slot));
        RecalcStpLists(kStpLast);
        if (fall.slot == m_nT) {
            ASSERT_GT(Kollisionen(), vorher);
        }
        EXPECT_EQ(FalschPlatzierteStunden(), fall.slot == m_nT ? 2 : 1);
        const CReparaturErgebnis ergebnis = PlanReparieren(TheOptimierung());
        EXPECT_EQ(FalschPlatzierteStunden(), 0);
        EXPECT_EQ(ergebnis.m_nHerausgenommen, 1);
        EXPECT_EQ(m_pU->m_nOffen, fall.gesetzt ? offen - 1 : offen);
        EXPECT_EQ(Steht(*m_pU, m_nT), fall.gesetzt);
        EXPECT_FALSE(Steht(*m_pU, m_nS));
        EXPECT_NE(Steht(*m_pX, m_nT), fall.gesetzt);
        EXPECT_EQ(m_pX->m_nOffen, 0);
        EXPECT_EQ(Kollisionen(), vorher);
        m_pX->m_nFlags &= ~CUnt::kFixiert;
        // U open again at the start of the next case, X back at t.
        if (Steht(*m_pU, m_nT)) m_pU->DeleteStd(m_nT, CUnt::kBereichBleibt);
        if (!Steht(*m_pX, m_nT)) {
            for (const CUntStd& std : m_pX->m_aStd) {
                if (std.IstPlatziert() && (std.m_nFlags & CUntStd::kFixiert) == 0) {
                    m_pX->DeleteStd(std.m_nStunde, CUnt::kBereichBleibt);
                    break;
                }
            }
            ASSERT_TRUE(SetStunde(*m_pX, m_nT));
        }
        RecalcStpLists(kStpLast);
        ASSERT_EQ(Kollisionen(), vorher);
    }
}

// A double period standing split (its two hours on two days) no longer
// stands split after the repair stage, which moves the lessons in its way;
// no hour more stays open (the small school holds more hours than slots:
// an hour of another lesson may take the place) and nothing collides. (The lesson loses its rooms: a
// room with alternatives is chosen only after the search.)
TEST_F(VerdraengenTest, TheRepairStagePlacesASplitDoublePeriodWhole)
{
    const auto offeneStunden = [] {
        int offen = 0;
        for (const CUnt* unt : TheUntListe().m_apPlanListe) offen += unt->m_nOffen;
        return offen;
    };
    CUnt* doppel = nullptr;
    for (CUnt* unt : TheUntListe().m_apPlanListe) {
        if (unt->m_apKla.size() != 1 || unt->m_nStunden != 2 || unt->m_nOffen != 0 || unt->m_nDoppelMin != 0) continue;
        const CZrStunde* a = TheZeitraster().GetStunde(unt->m_aStd[0].m_nStunde);
        const CZrStunde* b = TheZeitraster().GetStunde(unt->m_aStd[1].m_nStunde);
        if (a != nullptr && b != nullptr && a->m_nTag != b->m_nTag) {
            doppel = unt;
            break;
        }
    }
    ASSERT_NE(doppel, nullptr) << "the plan holds no lesson of two hours on two days";
    for (int k = 0; k < 2; ++k) doppel->DeleteStd(doppel->m_aStd[static_cast<std::size_t>(k)].m_nStunde, CUnt::kRaeumeLeeren);
    doppel->m_aRaumZeilen.clear();
    for (CKoppZeile& zeile : doppel->m_aKoppZeilen) zeile.m_nRaumIndex = 0;
    RecalcStpLists(kStpLast);
    doppel->m_nDoppelMin = 1;
    doppel->m_nDoppelMax = 1;
    ASSERT_EQ(GeteilteBloecke(*doppel), 1);
    const int offen = offeneStunden();
    const int kollisionen = Kollisionen();
    PlanReparieren(TheOptimierung());
    EXPECT_EQ(GeteilteBloecke(*doppel), 0);
    EXPECT_LE(offeneStunden(), offen);
    EXPECT_EQ(Kollisionen(), kollisionen);
    EXPECT_EQ(FalschPlatzierteStunden(), 0);
}

}  // namespace
