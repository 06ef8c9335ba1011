// The teacher pass (collisions, the last morning period, the skip bit) and
// the room pass (capacity, alternatives, room requests).

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "bewertungstest.h"
#include "model/opteinstellungen.h"
#include "model/untstd.h"
#include "model/untraumzeile.h"
#include "optimiser/elstunde.h"

namespace {

using LehrerDurchlaufTest = BewertungTest;

TEST_F(LehrerDurchlaufTest, CollisionCostByPhase)
{
    CLe* hugo = m_Schule.hugo;
    CUnt& andere = m_Unterrichte.Neu(1, {}, {hugo});
    stpelschule::Unterrichte::Platziere(andere, 0, Slot(1, 2), {hugo});
    CUnt& unt = m_Unterrichte.Neu(1, {}, {hugo});
    CBewertung& bew = TheBewertung();
    struct Fall {
        std::uint8_t planung;
        bool streng;
        bool ueberspringen;
        int wert;
    };
    // Outside placing a lesson without classes may share no teacher's slot.
    for (const Fall fall : {Fall{COptimierung::kPlanungSetzen, false, false, 4000},
                            Fall{COptimierung::kPlanungSetzen, true, false, 20000}, Fall{0, false, false, 20000},
                            Fall{COptimierung::kPlanungSetzen, false, true, 0}}) {
        SCOPED_TRACE(fall.wert);
        COptimierung::SetPlanung(fall.planung);
        TheOptimierung().m_bStreng = fall.streng;
        hugo->m_Planung.m_nOptFlags = fall.ueberspringen ? CStpElPlanung::kUeberspringen : 0;
        bew.m_nKollisionsKosten = 4000;
        bew.SetUnt(unt, CBewertung::kLeeren);
        EXPECT_EQ(Wert(Slot(1, 2)), fall.wert);
        EXPECT_EQ(Wert(Slot(1, 3)), 0);
    }
}

TEST_F(LehrerDurchlaufTest, LastMorningPeriodAgainstTheLimit)
{
    Gewichte({{31, 8}});
    CLe* hugo = m_Schule.hugo;
    TheOptimierung().m_nLetzteMorgenMax = 2;
    COptimierung::SetPlanung(COptimierung::kPlanungSetzen);
    CUnt& andere = m_Unterrichte.Neu(1, {}, {hugo});
    stpelschule::Unterrichte::Platziere(andere, 0, Slot(2, 6), {hugo});
    CUnt& unt = m_Unterrichte.Neu(1, {}, {hugo});
    struct Fall {
        int k;
        int frei;
        int belegt;
    };
    for (const Fall fall : {Fall{0, -4, -4}, Fall{2, 8, 0}, Fall{3, 16, 8}}) {
        SCOPED_TRACE(fall.k);
        hugo->m_Planung.m_nLetzteVormittag = static_cast<std::int16_t>(fall.k);
        TheBewertung().m_nKollisionsKosten = 0;
        TheBewertung().SetUnt(unt, CBewertung::kLeeren);
        EXPECT_EQ(Wert(Slot(1, 6)), fall.frei);
        EXPECT_EQ(Wert(Slot(2, 6)), fall.belegt);
        EXPECT_EQ(Wert(Slot(1, 5)), 0);
    }
}

class RaumDurchlaufTest : public BewertungTest {
protected:
    void SetUp() override
    {
        BewertungTest::SetUp();
        m_Schule.r101->m_Planung.m_nRaumGewicht = 100;
        m_Schule.r102->m_Planung.m_nRaumGewicht = 100;
        m_Schule.r101->m_nGewicht = 2;
        TheOptEinstellungen().m_nRaumKapazitaet = 1;
    }
    void TearDown() override
    {
        TheOptEinstellungen().m_nRaumKapazitaet = 0;
        BewertungTest::TearDown();
    }
};

TEST_F(RaumDurchlaufTest, CapacityCostOfTheRoom)
{
    Gewichte({{19, 48}});
    CRaum* r101 = m_Schule.r101;
    r101->m_pRaum = nullptr;  // no alternative at distance 0
    CUnt& unt = m_Unterrichte.Neu(1, {}, {}, {r101});
    struct Fall {
        int sitze;
        int schueler;
        int kosten;
    };
    // v = 2 x 48 / 4 = 24; K is capped at the row cost R = 100 (3/4 of it
    // for a large room).
    for (const Fall fall : {Fall{30, 25, 8}, Fall{30, 27, 0}, Fall{30, 28, 0}, Fall{20, 25, 100}, Fall{0, 25, 0},
                            Fall{30, 0, 0}}) {
        SCOPED_TRACE(fall.schueler);
        r101->m_nKapazitaet = static_cast<std::int16_t>(fall.sitze);
        unt.m_aRaumZeilen[0].m_nSchueler = static_cast<std::int16_t>(fall.schueler);
        TheBewertung().SetUnt(unt, CBewertung::kLeeren);
        EXPECT_EQ(Wert(Slot(1, 1)), fall.kosten);
    }
}

TEST_F(RaumDurchlaufTest, OccupiedRoomsGiveWayToTheAlternativeThenTheRowCost)
{
    Gewichte({{0, 8}});
    CRaum* r101 = m_Schule.r101;
    CRaum* r102 = m_Schule.r102;
    ASSERT_EQ(r101->m_pRaum, r102);
    CUnt& belegt1 = m_Unterrichte.Neu(1, {}, {}, {r101});
    stpelschule::Unterrichte::Platziere(belegt1, 0, Slot(1, 1), {r101});
    stpelschule::Unterrichte::Platziere(m_Unterrichte.Neu(1, {}, {}, {r101}), 0, Slot(1, 2), {r101});
    stpelschule::Unterrichte::Platziere(m_Unterrichte.Neu(1, {}, {}, {r102}), 0, Slot(1, 2), {r102});
    CUnt& unt = m_Unterrichte.Neu(1, {}, {}, {r101});
    TheBewertung().SetUnt(unt, CBewertung::kLeeren);
    EXPECT_EQ(Wert(Slot(1, 3)), 0);
    EXPECT_EQ(Wert(Slot(1, 1)), 4);    // the alternative at distance 16 / 4
    EXPECT_EQ(Wert(Slot(1, 2)), 100);  // no room: the row cost
    // A lesson without room rows is left as it is.
    CUnt& ohne = m_Unterrichte.Neu(1, {});
    TheBewertung().SetUnt(ohne, CBewertung::kLeeren);
    EXPECT_EQ(Wert(Slot(1, 2)), 0);
    // While placing the row cost is limited to 2000 and reached through
    // the reservations of the rows: a second row wanting the same room.
    COptimierung::SetPlanung(COptimierung::kPlanungSetzen);
    unt.m_aRaumZeilen.push_back(unt.m_aRaumZeilen[0]);
    TheBewertung().SetUnt(unt, CBewertung::kLeeren);
    EXPECT_EQ(Wert(Slot(1, 3)), 4);  // the second row takes the alternative
}

TEST_F(RaumDurchlaufTest, RoomRowsCostByTheirOrderAmongTheRoomsNeededAtOnce)
{
    CRaum* r101 = m_Schule.r101;
    r101->m_pRaum = nullptr;  // no alternative
    stpelschule::Unterrichte::Platziere(m_Unterrichte.Neu(1, {}, {}, {r101}), 0, Slot(1, 1), {r101});
    CUnt& unt = m_Unterrichte.Neu(2, {}, {}, {r101});
    unt.m_aRaumZeilen.push_back(unt.m_aRaumZeilen[0]);
    CBewertung& bew = TheBewertung();
    // Two rows: the first costs 2 x G without a room, the second G; at a
    // free slot the first row reserves the room and the second finds none.
    // The pass sum takes the slot's cell after every row.
    bew.SetUnt(unt, CBewertung::kLeeren);
    EXPECT_EQ(Wert(Slot(1, 1)), 300);
    EXPECT_EQ(Wert(Slot(1, 2)), 100);
    EXPECT_EQ(bew.Summe(), (200 + 300) + 29 * (0 + 100));
    // While placing, a lesson with no hour placed yet rates every row as
    // the last; once an hour is placed the rows get 3, 2 and 1.
    unt.m_aRaumZeilen.push_back(unt.m_aRaumZeilen[0]);
    COptimierung::SetPlanung(COptimierung::kPlanungSetzen);
    struct Fall {
        int offen;
        int wert;
    };
    for (const Fall fall : {Fall{2, 300}, Fall{1, 600}}) {
        SCOPED_TRACE(fall.offen);
        unt.m_nOffen = static_cast<std::uint8_t>(fall.offen);
        bew.SetUnt(unt, CBewertung::kLeeren);
        EXPECT_EQ(Wert(Slot(1, 1)), fall.wert);
    }
}

TEST_F(RaumDurchlaufTest, HalfHourLessonInARoomWithOneHalfFree)
{
    CRaum* r101 = m_Schule.r101;
    r101->m_pRaum = nullptr;  // no alternative
    CUnt& halb = m_Unterrichte.Neu(1, {}, {}, {r101});
    halb.m_nFlags |= CUnt::kHalbeStunde;
    CUntStd& dort = stpelschule::Unterrichte::Platziere(halb, 0, Slot(1, 1), {r101});
    CUnt& unt = m_Unterrichte.Neu(1, {}, {}, {r101});
    unt.m_nFlags |= CUnt::kHalbeStunde;
    struct Fall {
        std::uint8_t haelfte;  // the half the placement there takes
        std::array<int, 3> zeilen;  // first half, second half, whole slot
    };
    // The room's cost (0) goes to the free half, the row cost to the
    // others; in both room rule sets (test text letter 40).
    TheOptimierung().m_strTest.assign(41, ' ');
    for (const char regeln : {' ', 'B'}) {
        TheOptimierung().m_strTest[40] = regeln;
        for (const Fall fall :
             {Fall{CUntStd::kZweiteHaelfte, {0, 100, 100}}, Fall{CUntStd::kErsteHaelfte, {100, 0, 100}}}) {
            SCOPED_TRACE(std::string(1, regeln) + " " + std::to_string(fall.haelfte));
            dort.m_nFlags = fall.haelfte;
            TheBewertung().SetUnt(unt, CBewertung::kLeeren);
            for (int zeile = 1; zeile <= 3; ++zeile) {
                EXPECT_EQ(TheBewertung().HalbZeile(zeile)[static_cast<std::size_t>(Slot(1, 1))].m_nWert,
                          fall.zeilen[static_cast<std::size_t>(zeile - 1)])
                    << zeile;
            }
        }
    }
}

TEST_F(RaumDurchlaufTest, RoomRequestsOfTheChosenRoom)
{
    Gewichte({{3, 32}});
    CRaum* r101 = m_Schule.r101;
    CUnt& unt = m_Unterrichte.Neu(1, {}, {}, {r101});
    struct Fall {
        std::uint8_t wunsch;
        int wert;
    };
    // u = min(100 x 32 / 32, 32, 100 / 2) = 32.
    for (const Fall fall : {Fall{2, 64}, Fall{3, 32}, Fall{4, -32}, Fall{6, -96}}) {
        SCOPED_TRACE(fall.wunsch);
        r101->m_Zeitwunsch.Empty();
        r101->m_Zeitwunsch.Set(Slot(3, 3), fall.wunsch);
        TheBewertung().SetUnt(unt, CBewertung::kLeeren);
        EXPECT_EQ(Wert(Slot(3, 3)), fall.wert);
    }
}

}  // namespace

namespace {

// The other room rule set (test text letter 40 'B') walks room by room.
TEST_F(RaumDurchlaufTest, OtherRoomRuleSetAlternativesAndLetterK)
{
    TheOptimierung().m_strTest.assign(41, ' ');
    TheOptimierung().m_strTest[40] = 'B';
    Gewichte({{0, 8}});
    CRaum* r101 = m_Schule.r101;
    CRaum* r102 = m_Schule.r102;
    stpelschule::Unterrichte::Platziere(m_Unterrichte.Neu(1, {}, {}, {r101}), 0, Slot(1, 1), {r101});
    stpelschule::Unterrichte::Platziere(m_Unterrichte.Neu(1, {}, {}, {r101}), 0, Slot(1, 2), {r101});
    stpelschule::Unterrichte::Platziere(m_Unterrichte.Neu(1, {}, {}, {r102}), 0, Slot(1, 2), {r102});
    CUnt& unt = m_Unterrichte.Neu(1, {}, {}, {r101});
    TheBewertung().SetUnt(unt, CBewertung::kLeeren);
    EXPECT_EQ(Wert(Slot(1, 3)), 0);
    EXPECT_EQ(Wert(Slot(1, 1)), 4);
    EXPECT_EQ(Wert(Slot(1, 2)), 100);
    // Letter K: only the lesson's own room.
    unt.m_nFlags |= CUnt::kKeinAusweichraum;
    TheBewertung().SetUnt(unt, CBewertung::kLeeren);
    EXPECT_EQ(Wert(Slot(1, 1)), 100);
    // Two rows never get the same room at one slot.
    unt.m_nFlags &= ~CUnt::kKeinAusweichraum;
    unt.m_aRaumZeilen.push_back(unt.m_aRaumZeilen[0]);
    TheBewertung().SetUnt(unt, CBewertung::kLeeren);
    EXPECT_EQ(Wert(Slot(1, 3)), 4);
    EXPECT_EQ(Wert(Slot(1, 1)), 4 + 100);
}

}  // namespace

namespace {

TEST_F(LehrerDurchlaufTest, ToleratedSharingOfATeachersSlot)
{
    CLe* hugo = m_Schule.hugo;
    CUnt& partner = m_Unterrichte.Neu(1, {m_Schule.k1b}, {hugo});
    partner.m_OptDaten.m_nTeilungsKosten = 7;
    stpelschule::Unterrichte::Platziere(partner, 0, Slot(1, 2), {m_Schule.k1b, hugo});
    CUnt& unt = m_Unterrichte.Neu(1, {m_Schule.k1a}, {hugo});
    COptimierung& opt = TheOptimierung();
    // Outside placing without worst-hour mode 1 the slot is forbidden.
    TheBewertung().SetUnt(unt, CBewertung::kLeeren);
    EXPECT_EQ(Wert(Slot(1, 2)), 20000);
    // In worst-hour mode 1 with swaps across classes the first sharing is
    // tolerated at the partner's cost and recorded.
    opt.m_nSchlechtModus = 1;
    opt.m_nOptionen = COptimierung::kOptKlassenTausch;
    TheBewertung().SetUnt(unt, CBewertung::kLeeren);
    EXPECT_EQ(Wert(Slot(1, 2)), 60 + 7);
    EXPECT_NE(TheBewertung().Zeile()[Slot(1, 2)].m_nFlags & CSlotWert::kTeilung, 0);
    EXPECT_EQ(opt.m_apTeilung[Slot(1, 2)], &partner);
}

}  // namespace
