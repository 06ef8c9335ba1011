// A stored plan put back into the timetable: every period returns to its
// slot with the rooms it had in the plan, whatever order the lessons are
// restored in; a period without a room in the plan stays without one, and
// a lesson's periods stand in the plan's order.

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "model/optimiererdienste.h"
#include "model/planungszustand.h"
#include "model/raum.h"
#include "model/raumzuordnung.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "optimiser/besterslot.h"
#include "optimiser/optergebnisse.h"
#include "sechsperioden.h"
#include "support/fixture.h"
#include "support/untlisteschule.h"

namespace {

class PlanAbbildTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pVorher = OptimiererAnmelden();
    }
    void TearDown() override
    {
        TheUntListe().DeleteAll();
        SetPlanVorbereitung(0);
        SetOptimiererDienste(m_pVorher);
        SchulTest::TearDown();
    }

    // A lesson with one room row planned in R101 (R102 its alternative).
    CUnt& Neu(int nummer, CKla* kla, CLe* le, int stunden = 1)
    {
        CUnt& unt = untlisteschule::Neu(nummer, {kla}, {le});
        unt.m_nStunden = static_cast<std::uint8_t>(stunden);
        unt.m_nRaumStunden = static_cast<std::uint8_t>(stunden);
        CUntRaumZeile zeile;
        zeile.m_pRaum = m_Schule.r101;
        unt.m_aRaumZeilen.push_back(zeile);
        unt.RecountOffen();
        return unt;
    }
    // The lesson leaves its slot and enters another, its room chosen there.
    static void Verschiebe(CUnt& unt, int nach, std::size_t n = 0)
    {
        unt.DeleteStd(unt.m_aStd.at(n).m_nStunde, CUnt::kBereichBleibt);
        ASSERT_TRUE(SetStunde(unt, nach));
    }
    static int Slot0(const CUnt& unt) { return unt.m_aStd.at(0).m_nStunde; }
    static CRaum* Raum0(const CUnt& unt) { return unt.m_aStd.at(0).m_apRaeume.at(0); }

    IOptimiererDienste* m_pVorher = nullptr;
};

TEST_F(PlanAbbildTest, AppliedPlanGivesBackEverySlotWithItsRoomsAndTheCells)
{
    CRaum* r101 = m_Schule.r101;
    CRaum* r102 = m_Schule.r102;
    const int a = Slot(1, 1);
    const int b = Slot(1, 2);
    const int c = Slot(2, 1);
    const int d = Slot(3, 1);
    const int e = Slot(3, 2);
    CUnt& u1 = Neu(1, m_Schule.k1a, m_Schule.hugo);
    CUnt& u2 = Neu(2, m_Schule.k1b, m_Schule.maier);
    CUnt& u3 = Neu(3, m_Schule.k2a, m_Schule.schmidt);
    CUnt& u4 = Neu(4, m_Schule.k1a, m_Schule.maier);
    CUnt& ohne = Neu(5, m_Schule.k1b, m_Schule.hugo);
    CUnt& zwei = Neu(7, m_Schule.k2a, m_Schule.maier, 2);
    // Outside the stored lessons.
    CUnt& fremd = Neu(6, m_Schule.k2a, m_Schule.hugo);
    // The plan: U1 and U3 share slot a (U3 in the alternative room), U2 is
    // at b, U4 at d, U5 at e without a room.
    ASSERT_TRUE(SetStunde(u1, a));
    ASSERT_TRUE(SetStunde(u2, b));
    ASSERT_TRUE(SetStunde(u3, a));
    ASSERT_TRUE(SetStunde(u4, d));
    ASSERT_TRUE(SetStunde(ohne, e));
    ASSERT_TRUE(SetStunde(zwei, Slot(4, 1)));
    ASSERT_TRUE(SetStunde(zwei, Slot(4, 2)));
    ohne.ReleaseRooms(e, CUnt::kRaeumeLeeren);
    ASSERT_EQ(Raum0(u1), r101);
    ASSERT_EQ(Raum0(u3), r102);
    ASSERT_EQ(Raum0(ohne), nullptr);
    COptErgebnisse erg;
    erg.Alloc({&u1, &u2, &u3, &u4, &ohne, &zwei});
    CPlanAbbild plan;
    erg.TakeFrom(plan);

    // U1 and U2 change slots, U3 and U4 move on, U5 moves and takes a room;
    // a lesson outside the plan takes U4's room at d.
    Verschiebe(u1, c);
    Verschiebe(u2, a);
    Verschiebe(u1, b);
    Verschiebe(u3, c);
    Verschiebe(u4, e);
    Verschiebe(ohne, c);
    ASSERT_TRUE(SetStunde(fremd, d));
    // The two periods of U7 end up in the other order.
    Verschiebe(zwei, Slot(5, 1), 0);
    Verschiebe(zwei, Slot(4, 1), 1);
    ASSERT_EQ(zwei.m_aStd[0].m_nStunde, Slot(4, 2));
    ASSERT_EQ(Raum0(u2), r101);
    ASSERT_EQ(Raum0(ohne), r102);
    ASSERT_EQ(Raum0(fremd), r101);

    erg.ApplyTo(plan);
    struct Fall {
        const CUnt* unt;
        int slot;
        CRaum* raum;
    };
    // U4's room is taken by the lesson outside the plan: it is chosen again.
    for (const Fall& f : {Fall{&u1, a, r101}, Fall{&u2, b, r101}, Fall{&u3, a, r102}, Fall{&u4, d, r102},
                          Fall{&ohne, e, nullptr}}) {
        SCOPED_TRACE(f.unt->m_nNummer);
        EXPECT_EQ(Slot0(*f.unt), f.slot);
        EXPECT_EQ(Raum0(*f.unt), f.raum);
        EXPECT_EQ(f.unt->m_nOffen, 0);
        if (f.raum != nullptr) {
            EXPECT_EQ(f.raum->m_aSlots.GetUnt(f.slot), f.unt);
        }
    }
    // The cells follow: nothing is left at the slots the lessons left.
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(a), &u1);
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(e), nullptr);
    EXPECT_EQ(m_Schule.k1b->m_aSlots.GetUnt(a), nullptr);
    EXPECT_EQ(m_Schule.k1b->m_aSlots.GetUnt(c), nullptr);
    EXPECT_EQ(m_Schule.k2a->m_aSlots.GetUnt(c), nullptr);
    EXPECT_EQ(r101->m_aSlots.GetUnt(c), nullptr);
    EXPECT_EQ(r102->m_aSlots.GetUnt(c), nullptr);
    EXPECT_EQ(r101->m_aSlots.GetUnt(d), &fremd);
    EXPECT_EQ(m_Schule.maier->m_aSlots.GetUnt(e), nullptr);
    for (const CUnt* unt : {&u1, &u2, &u3, &u4, &ohne}) {
        EXPECT_EQ(unt->m_aRaumZeilen[0].m_nImRaum, Raum0(*unt) != nullptr ? 1 : 0) << unt->m_nNummer;
    }

    // The entries stand in the plan's order.
    EXPECT_EQ(zwei.m_aStd[0].m_nStunde, Slot(4, 1));
    EXPECT_EQ(zwei.m_aStd[1].m_nStunde, Slot(4, 2));

    // Applying the same plan again changes nothing.
    CPlanAbbild danach;
    erg.TakeFrom(danach);
    erg.ApplyTo(plan);
    CPlanAbbild nochmal;
    erg.TakeFrom(nochmal);
    EXPECT_TRUE(erg.Gleich(danach, nochmal));
}

}  // namespace
