// Block scores and the placement adjustments.

#include <gtest/gtest.h>

#include "bewertungstest.h"
#include "model/untliste.h"
#include "optimiser/blockbewertung.h"
#include "optimiser/setzliste.h"

namespace {

using BlockTest = BewertungTest;

TEST_F(BlockTest, DoublePeriodStarts)
{
    CUnt& unt = m_Unterrichte.Neu(2, {});
    unt.m_nFlags |= CUnt::kPausenUeber;  // the grid's breaks do not matter here
    TheBewertung().SetUnt(unt, CBewertung::kLeeren);
    TheBlockBewertung().Rate(unt, 2);
    // A start in the last period of a half-day costs 2000; an even period 6.
    EXPECT_EQ(Wert(Slot(1, 1)), 0);
    EXPECT_EQ(Wert(Slot(1, 2)), 6);
    EXPECT_EQ(Wert(Slot(1, 3)), 0);
    EXPECT_EQ(Wert(Slot(1, 5)), 0);
    EXPECT_EQ(Wert(Slot(1, 6)), 2000 + 6);
    // The last slot of the week cannot start a block.
    EXPECT_EQ(Wert(Slot(5, 6)), 20000);
}

TEST_F(BlockTest, SurplusTeachersKeepOffTheTopRankedSlots)
{
    CUnt& unt = m_Unterrichte.Neu(1, {m_Schule.k1a}, {m_Schule.hugo, m_Schule.maier, m_Schule.schmidt});
    unt.m_OptDaten.m_nLeAusnahmen = 1;
    CZeitraster& raster = TheZeitraster();
    for (int s = 1; s <= 30; ++s) raster.GetStunde(s)->m_nRang = static_cast<std::int16_t>(100 - s);
    TheBewertung().Zeile().assign(31, CSlotWert{});
    CBlockBewertung& block = TheBlockBewertung();
    block.AddTeamSpread(unt);
    // Ranks 99 .. 70, all morning slots: T5 takes at most two morning
    // slots, T10 ends at ten slots.
    EXPECT_EQ(block.m_nT5, 98);
    EXPECT_EQ(block.m_nT10, 90);
    EXPECT_EQ(Wert(1), 4);
    EXPECT_EQ(Wert(2), 4);
    EXPECT_EQ(Wert(3), 2);
    EXPECT_EQ(Wert(10), 2);
    EXPECT_EQ(Wert(11), 0);
}

TEST_F(BlockTest, DemandPointsOfASlot)
{
    struct Fall {
        std::uint8_t bedarf;
        int grenze;
        int punkte;
    };
    for (const Fall fall : {Fall{1 << 5, -1, -15}, Fall{2 << 5, -1, -7}, Fall{7 << 5, -1, -2}, Fall{0, -1, 0},
                            Fall{(2 << 3) | 0x03, -1, 140}, Fall{0x01, 25, 25}}) {
        EXPECT_EQ(CBlockBewertung::DemandPunkte(fall.bedarf, fall.grenze), fall.punkte) << int{fall.bedarf};
    }
    // The lesson's class and room at a slot; the room at most half its
    // capacity.
    CKla* k1a = m_Schule.k1a;
    CRaum* r101 = m_Schule.r101;
    r101->m_nKapazitaet = 20;
    k1a->m_Planung.m_aLast.assign(31, 0);
    r101->m_Planung.m_aLast.assign(31, 0);
    k1a->m_Planung.m_aLast[Slot(3, 3)] = 1 << 5;
    r101->m_Planung.m_aLast[Slot(3, 3)] = 0x01;
    CUnt& unt = m_Unterrichte.Neu(1, {k1a}, {}, {r101});
    EXPECT_EQ(CBlockBewertung::Bedarf(unt, Slot(3, 3)), -15 + 10);
    EXPECT_EQ(CBlockBewertung::Bedarf(unt, Slot(3, 4)), 0);
}

TEST_F(BlockTest, ThePlacementPassKeepsADoublePeriodOffTheLunchBreak)
{
    // Four morning and two afternoon periods; the lesson may only stand at
    // day 1 periods 4 and 5 (across the lunch break) and day 2 periods 5
    // and 6. By its slots alone day 1 comes first; the block-start rule
    // sends the double period to the afternoon of day 2.
    testenv::SetZeitraster(5, 6, 2);
    TheBewertung().Dimensionieren();
    CUnt& unt = m_Unterrichte.Neu(2, {m_Schule.k1a}, {m_Schule.hugo});
    unt.m_nDoppelMin = 1;
    unt.m_nDoppelMax = 1;
    for (int s = 1; s <= 30; ++s) unt.m_Zeitwunsch.Set(s, 1);
    for (const int s : {Slot(1, 4), Slot(1, 5), Slot(2, 5), Slot(2, 6)}) unt.m_Zeitwunsch.Set(s, 0);
    TheUntListe().m_apPlanListe = {&unt};
    IBewertung* vorher = SetBewertung(&TheBewertung());
    COptimierung::SetPlanung(COptimierung::kPlanungSetzen);
    TheOptimierung().m_bStreng = true;
    CSetzListe setz;
    setz.PlaceLessons(TheOptimierung(), 100);
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(Slot(1, 4)), nullptr);
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(Slot(2, 5)), &unt);
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(Slot(2, 6)), &unt);
    EXPECT_EQ(unt.m_nOffen, 0);
    TheUntListe().m_apPlanListe.clear();
    TheOptimierung().m_bStreng = false;
    SetBewertung(vorher);
}

}  // namespace
