#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "model/raum.h"
#include "model/raumzuordnung.h"
#include "model/unt.h"

namespace {

constexpr int kStunde = 3;

// A lesson of one weekly period placed at slot 3 with one room row.
void Einrichten(CUnt& unt, int nummer, CRaum* geplant, CRaum* gewuenscht = nullptr, std::int16_t schueler = 0)
{
    unt.m_nNummer = nummer;
    unt.m_nStunden = 1;
    unt.m_nRaumStunden = 1;
    unt.m_aStd.resize(3);
    unt.m_aStd[0].m_nStunde = kStunde;
    unt.m_aRaumZeilen.resize(1);
    unt.m_aRaumZeilen[0].m_pRaum = geplant;
    unt.m_aRaumZeilen[0].m_pWunschRaum = gewuenscht;
    unt.m_aRaumZeilen[0].m_nSchueler = schueler;
}

// Coupling lines naming the room rows (from 1; 0 none).
void KoppZeilen(CUnt& unt, std::initializer_list<int> zeilen)
{
    for (int zeile : zeilen) {
        CKoppZeile kopp;
        kopp.m_nRaumIndex = static_cast<std::uint8_t>(zeile);
        unt.m_aKoppZeilen.push_back(kopp);
    }
}

std::vector<int> RaumIndizes(const CUnt& unt)
{
    std::vector<int> zeilen;
    for (const CKoppZeile& kopp : unt.m_aKoppZeilen) zeilen.push_back(kopp.m_nRaumIndex);
    return zeilen;
}

class RaumZuordnungTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pA = NeuerRaum("A", 40);
        m_pB = NeuerRaum("B", 25);
        m_pA->m_pRaum = m_pB;
        Einrichten(m_Unt, 1, m_pA, nullptr, 20);
        Einrichten(m_Anderer, 2, m_pA);
    }
    static CRaum* NeuerRaum(const std::string& name, std::int16_t kapazitaet)
    {
        auto* raum = static_cast<CRaum*>(fixture::NeuesElement('R', name));
        raum->m_nKapazitaet = kapazitaet;
        return raum;
    }

    // The other lesson holds room A at the slot.
    void AnderenEintragen() { ASSERT_EQ(m_Anderer.m_aStd[0].SetRaeume(m_Anderer, CUntStd::kRaeumeGeplant), 1); }

    CRaum* Best() { return m_Unt.BestRaumInKette(m_Unt.m_aRaumZeilen[0], kStunde); }

    CRaum* m_pA = nullptr;  // capacity 40, alternative B
    CRaum* m_pB = nullptr;  // capacity 25
    CUnt m_Unt;             // 20 students, planned room A
    CUnt m_Anderer;
};

// ---- Scores ----------------------------------------------------------------------

TEST_F(RaumZuordnungTest, BestRaumScoresCapacityAndWishes)
{
    struct Fall {
        const char* name;
        bool kapazitaet;
        bool wunschA;
        std::int16_t kapazitaetB;
        char erwartet;
    };
    const Fall faelle[] = {
        // A: -2 + 20, B: 5.
        {"the closer capacity wins", true, false, 25, 'B'},
        // A: -2 + 10, B: 10.
        {"without the check the planned room wins", false, false, 25, 'A'},
        // A: -7 + 20, B: 5.
        {"a wanted room loses to a far better fit", true, true, 25, 'B'},
        // A: 18, B: 20000.
        {"too small a room loses", true, false, 15, 'A'},
        // A: -2 + 20, B: 18: the earlier room stays on a tie.
        {"a tie keeps the earlier room", true, false, 38, 'A'},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TheRaumVergabe().m_bKapazitaet = fall.kapazitaet;
        m_Unt.m_aRaumZeilen[0].m_pWunschRaum = fall.wunschA ? m_pA : nullptr;
        m_pB->m_nKapazitaet = fall.kapazitaetB;
        EXPECT_EQ(Best(), fall.erwartet == 'A' ? m_pA : m_pB);
    }
}

TEST_F(RaumZuordnungTest, BestRaumPassesOverTakenRooms)
{
    AnderenEintragen();
    EXPECT_EQ(Best(), m_pB);
    // A free room too small for the row still beats a taken one.
    TheRaumVergabe().m_bKapazitaet = true;
    m_pB->m_nKapazitaet = 15;
    EXPECT_EQ(Best(), m_pB);
    TheRaumVergabe().m_bKapazitaet = false;
    // A free slot with the mark counts as taken too.
    m_pB->m_aSlots[kStunde].m_nZustand |= CStpElSlot::kMarkiert;
    EXPECT_EQ(Best(), nullptr);
    m_pB->m_aSlots[kStunde].m_nZustand = 0;
    // Flag letter K: the planned room alone.
    m_Unt.m_nFlags |= CUnt::kKeinAusweichraum;
    EXPECT_EQ(Best(), nullptr);
    // No planned room, no room.
    m_Unt.m_aRaumZeilen[0].m_pRaum = nullptr;
    EXPECT_EQ(Best(), nullptr);
}

TEST_F(RaumZuordnungTest, HalfPeriodsShareASlot)
{
    AnderenEintragen();
    m_Unt.m_nFlags |= CUnt::kHalbeStunde | CUnt::kKeinAusweichraum;
    m_Anderer.m_aStd[0].m_nFlags = CUntStd::kZweiteHaelfte;
    m_Unt.m_aStd[0].m_nFlags = CUntStd::kErsteHaelfte;
    EXPECT_EQ(Best(), m_pA);
    // Both in the same half: taken.
    m_Unt.m_aStd[0].m_nFlags = CUntStd::kZweiteHaelfte;
    EXPECT_EQ(Best(), nullptr);

    // SetzeRaum enters a sharing lesson with the collision bit.
    m_Unt.m_aStd[0].m_nFlags = CUntStd::kErsteHaelfte | CUntStd::kFixiert;
    EXPECT_EQ(m_Unt.SetzeRaum(m_pA, m_Unt.m_aStd[0], 0), 0);
    const CStpElSlot& slot = m_pA->m_aSlots[kStunde];
    EXPECT_EQ(slot.m_pUnt, &m_Unt);
    EXPECT_EQ(slot.m_nZustand, CStpElSlot::kKollision | CStpElSlot::kFixiert);
    EXPECT_EQ(m_Unt.m_aStd[0].m_apRaeume[0], m_pA);
    EXPECT_EQ(m_Unt.m_aRaumZeilen[0].m_nImRaum, 1);
}

TEST_F(RaumZuordnungTest, SetzeRaumLeavesAnOccupiedSlotAlone)
{
    AnderenEintragen();
    m_Unt.SetzeRaum(m_pA, m_Unt.m_aStd[0], 0);
    EXPECT_EQ(m_pA->m_aSlots[kStunde].m_pUnt, &m_Anderer);
    EXPECT_EQ(m_pA->m_aSlots[kStunde].m_nZustand & CStpElSlot::kKollision, 0U);
    // The placement still names the room, and the room lists the lesson.
    EXPECT_EQ(m_Unt.m_aStd[0].m_apRaeume[0], m_pA);
    EXPECT_EQ(m_pA->m_apUnterrichte, (std::vector<CUnt*>{&m_Anderer, &m_Unt}));
    // A room off the planned room's chain does not count for the row.
    m_Unt.SetzeRaum(m_Schule.turnhalle, m_Unt.m_aStd[0], 0);
    EXPECT_EQ(m_Unt.m_aRaumZeilen[0].m_nImRaum, 1);
}

// ---- Entering and freeing ----------------------------------------------------------

TEST_F(RaumZuordnungTest, SetRaeumeEntersTheBestRoom)
{
    TheRaumVergabe().m_bKapazitaet = true;
    m_Unt.m_aStd[0].m_nFlags = CUntStd::kFixiert;
    EXPECT_EQ(m_Unt.m_aStd[0].SetRaeume(m_Unt, 0), 1);
    EXPECT_EQ(m_Unt.m_aStd[0].m_apRaeume[0], m_pB);
    EXPECT_EQ(m_Unt.m_aRaumZeilen[0].m_nImRaum, 1);
    const CStpElSlot& slot = m_pB->m_aSlots[kStunde];
    EXPECT_EQ(slot.m_pUnt, &m_Unt);
    EXPECT_EQ(slot.m_nZustand, CStpElSlot::kFixiert);
    EXPECT_EQ(m_pB->m_nVerplant, 1);
    EXPECT_EQ(m_pB->m_apUnterrichte, std::vector<CUnt*>{&m_Unt});

    // A row that has its periods in the room is left alone.
    EXPECT_EQ(m_Unt.m_aStd[0].SetRaeume(m_Unt, 0), 1);
    EXPECT_EQ(m_pB->m_nVerplant, 1);

    // Flag 1 releases the room first and chooses again.
    TheRaumVergabe().m_bKapazitaet = false;
    m_Unt.m_aStd[0].SetRaeume(m_Unt, CUntStd::kRaeumeFreigeben);
    EXPECT_EQ(m_Unt.m_aStd[0].m_apRaeume[0], m_pA);
    EXPECT_EQ(m_pB->m_aSlots[kStunde].m_pUnt, nullptr);
    EXPECT_EQ(m_pA->m_aSlots[kStunde].m_pUnt, &m_Unt);
    EXPECT_EQ(m_Unt.m_aRaumZeilen[0].m_nImRaum, 1);

    // Nothing without periods in rooms or without rows.
    m_Unt.m_nRaumStunden = 0;
    EXPECT_EQ(m_Unt.m_aStd[0].SetRaeume(m_Unt, CUntStd::kRaeumeFreigeben), 0);
}

TEST_F(RaumZuordnungTest, SetRaeumeWithThePlannedRoomMarksTheCollision)
{
    AnderenEintragen();
    EXPECT_EQ(m_Unt.m_aStd[0].SetRaeume(m_Unt, CUntStd::kRaeumeGeplant), 1);
    const CStpElSlot& slot = m_pA->m_aSlots[kStunde];
    EXPECT_EQ(slot.m_pUnt, &m_Anderer);
    EXPECT_NE(slot.m_nZustand & CStpElSlot::kKollision, 0U);
    EXPECT_EQ(m_Unt.m_aStd[0].m_apRaeume[0], m_pA);
}

TEST_F(RaumZuordnungTest, GibStundeFreiTakesTheRoomFromTheLesson)
{
    AnderenEintragen();
    ASSERT_EQ(m_Anderer.m_aRaumZeilen[0].m_nImRaum, 1);
    m_pA->m_aSlots[kStunde].m_nZustand |= CStpElSlot::kFixiert | CStpElSlot::kKollision;
    m_pA->GibStundeFrei(kStunde);
    EXPECT_EQ(m_pA->m_aSlots[kStunde].m_pUnt, nullptr);
    EXPECT_EQ(m_pA->m_aSlots[kStunde].m_nZustand, CStpElSlot::kKollision);
    EXPECT_EQ(m_Anderer.m_aStd[0].m_apRaeume[0], nullptr);
    EXPECT_EQ(m_Anderer.m_aRaumZeilen[0].m_nImRaum, 0);

    // GibRaumFrei of a room the placement does not hold: 0, nothing changes.
    EXPECT_EQ(m_Unt.GibRaumFrei(m_pB, kStunde), 0);
    EXPECT_EQ(m_Unt.GibRaumFrei(m_pA, kStunde + 1), 0);
}

TEST_F(RaumZuordnungTest, RoomCompulsionFreesTheRoom)
{
    AnderenEintragen();
    m_Unt.m_nFlags |= CUnt::kKeinAusweichraum;
    m_pA->m_nGewicht = CRaum::kRaumZwang;
    // Outside the second mode the row stays without a room.
    EXPECT_EQ(m_Unt.m_aStd[0].SetRaeume(m_Unt, 0), 1);
    EXPECT_EQ(m_Unt.m_aStd[0].m_apRaeume[0], nullptr);

    TheRaumVergabe().m_bRaumZwang = true;
    m_Unt.m_aStd[0].SetRaeume(m_Unt, 0);
    EXPECT_EQ(m_Unt.m_aStd[0].m_apRaeume[0], m_pA);
    EXPECT_EQ(m_pA->m_aSlots[kStunde].m_pUnt, &m_Unt);
    EXPECT_EQ(m_pA->m_aSlots[kStunde].m_nZustand & CStpElSlot::kKollision, 0U);
    EXPECT_EQ(m_Anderer.m_aStd[0].m_apRaeume[0], nullptr);
    EXPECT_EQ(m_Anderer.m_aRaumZeilen[0].m_nImRaum, 0);

    // A fixed slot is never taken away.
    CUnt dritter;
    Einrichten(dritter, 3, m_pA);
    dritter.m_nFlags |= CUnt::kKeinAusweichraum;
    CUnt* gemerkt = nullptr;
    m_pA->m_aSlots[kStunde].m_nZustand |= CStpElSlot::kFixiert;
    EXPECT_EQ(dritter.RaumZwangSuche(gemerkt, 0, kStunde), nullptr);
    // Nor is a room below compulsion.
    m_pA->m_aSlots[kStunde].m_nZustand = 0;
    m_pA->m_nGewicht = 3;
    EXPECT_EQ(dritter.RaumZwangSuche(gemerkt, 0, kStunde), nullptr);
}

TEST_F(RaumZuordnungTest, SetzeAlleRaeumeOnlyForPlacedLessons)
{
    m_Unt.m_nOffen = 1;
    m_Unt.SetzeAlleRaeume();
    EXPECT_TRUE(m_Unt.m_aStd[0].m_apRaeume.empty());
    m_Unt.m_nOffen = 0;
    m_Unt.SetzeAlleRaeume();
    EXPECT_EQ(m_Unt.m_aStd[0].m_apRaeume[0], m_pA);
}

// ---- Repairing rows ------------------------------------------------------------------

TEST_F(RaumZuordnungTest, BereinigeRaumZeilenCompletesAndMerges)
{
    CRaum* r1 = m_pA;
    CRaum* r2 = m_pB;
    CUnt unt;
    unt.m_aRaumZeilen.resize(4);
    unt.m_aRaumZeilen[0].m_pWunschRaum = r1;  // takes its wanted room as planned room
    unt.m_aRaumZeilen[1].m_pRaum = r2;        // keeps, loses the repeated wish
    unt.m_aRaumZeilen[1].m_pWunschRaum = r1;
    unt.m_aRaumZeilen[2].m_pRaum = r1;        // merged into row 0
    // Row 3 has no room at all: removed.
    KoppZeilen(unt, {1, 2, 3, 4, 0});
    unt.m_aStd.resize(1);
    unt.m_aStd[0].m_apRaeume = {r1, r2, r1, nullptr};

    unt.BereinigeRaumZeilenAlle();

    ASSERT_EQ(unt.m_aRaumZeilen.size(), 2U);
    EXPECT_EQ(unt.m_aRaumZeilen[0].m_pRaum, r1);
    EXPECT_EQ(unt.m_aRaumZeilen[0].m_pWunschRaum, r1);
    EXPECT_EQ(unt.m_aRaumZeilen[1].m_pRaum, r2);
    EXPECT_EQ(unt.m_aRaumZeilen[1].m_pWunschRaum, nullptr);
    EXPECT_EQ(RaumIndizes(unt), (std::vector<int>{1, 2, 1, 0, 0}));
    EXPECT_EQ(unt.m_aStd[0].m_apRaeume, (std::vector<CRaum*>{r1, r2}));
    EXPECT_EQ(unt.BereinigeRaumZeilen(), 1);
}

TEST_F(RaumZuordnungTest, LoescheRaumZeileToALaterTarget)
{
    CUnt unt;
    unt.m_aRaumZeilen.resize(3);
    KoppZeilen(unt, {1, 2, 3});
    // Row 0 goes, its lines move to row 2, which becomes row 1.
    unt.LoescheRaumZeile(0, 2);
    EXPECT_EQ(RaumIndizes(unt), (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(unt.m_aRaumZeilen.size(), 2U);
}

}  // namespace
