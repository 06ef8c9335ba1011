#include <gtest/gtest.h>

#include <array>

#include "base/land.h"
#include "model/stdlaeufe.h"
#include "model/stundenzeit.h"
#include "model/unt.h"
#include "model/zeitraster.h"

namespace {

// 5 days of 3 periods, slot 3 * (day - 1) + period. The periods run 8:00,
// 8:50 and 9:45 for 45 minutes; each slot has its period's times five
// minutes later and lasts 50 minutes, except that Friday has no period 3.
class StundenZeitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CZeitraster& raster = TheZeitraster();
        raster.m_nTage = 5;
        raster.m_aStundenDefs = {{}, {8, 0, 8, 45, 45}, {8, 50, 9, 35, 45}, {9, 45, 10, 30, 45}};
        for (int tag = 1; tag <= 5; ++tag) {
            for (int periode = 1; periode <= 3; ++periode) {
                const CZrStundenDef& def = raster.m_aStundenDefs[static_cast<std::size_t>(periode)];
                CZrStunde stunde;
                stunde.m_nStunde = static_cast<std::uint16_t>(3 * (tag - 1) + periode);
                stunde.m_nTag = static_cast<std::uint8_t>(tag);
                stunde.m_nPeriode = static_cast<std::uint8_t>(periode);
                stunde.m_nVonStunde = def.m_nVonStunde;
                stunde.m_nVonMinute = static_cast<std::uint16_t>(def.m_nVonMinute + 5);
                stunde.m_nBisStunde = def.m_nBisStunde;
                stunde.m_nBisMinute = static_cast<std::uint16_t>(def.m_nBisMinute + 5);
                stunde.m_nMinuten = 50;
                if (tag == 5 && periode == 3) stunde.m_nTag = 0;  // no Friday period 3
                raster.m_aStunden.push_back(stunde);
            }
        }
    }
    void TearDown() override
    {
        SetLandKz("  ");
    }

    static CUntStd Platz(int stunde, std::vector<CRaum*> raeume = {})
    {
        CUntStd eintrag;
        eintrag.m_nStunde = static_cast<std::uint16_t>(stunde);
        eintrag.m_apRaeume = std::move(raeume);
        return eintrag;
    }
};

TEST_F(StundenZeitTest, PeriodTimesComeFromTheDefinitionOrForIrelandFromTheDaysSlot)
{
    EXPECT_EQ(GetStundenDefZeit(2), (StundenZeit{8, 50, 9, 35}));
    EXPECT_EQ(GetStundenDefZeit(0), StundenZeit{});
    EXPECT_EQ(GetStundenDefZeit(4), StundenZeit{});
    EXPECT_EQ(GetStundenZeit(1, 2), (StundenZeit{8, 50, 9, 35}));
    EXPECT_EQ(GetStundenWert(5, 3), 45);

    SetLandKz("IE");
    EXPECT_EQ(GetStundenZeit(1, 2), (StundenZeit{8, 55, 9, 40}));
    EXPECT_EQ(GetStundenWert(1, 2), 50);
    EXPECT_EQ(GetStundenZeit(5, 3), StundenZeit{});
    EXPECT_EQ(GetStundenWert(5, 3), 0);
}

TEST_F(StundenZeitTest, DayAndPeriodOfAPlacement)
{
    CUnt unt;
    unt.m_aStd = {Platz(5), Platz(0), Platz(99)};
    int tag = -1;
    int periode = -1;
    EXPECT_EQ(unt.GetTagStunde(0, tag, periode), 0);
    EXPECT_EQ(tag, 2);
    EXPECT_EQ(periode, 2);
    EXPECT_EQ(unt.GetTagStunde(1, tag, periode), 1);
    EXPECT_EQ(unt.GetTagStunde(2, tag, periode), 1);
    EXPECT_EQ(unt.GetTagStunde(3, tag, periode), -1);
    EXPECT_EQ(unt.GetTagStunde(-1, tag, periode), -1);
}

TEST_F(StundenZeitTest, RunsJoinConsecutivePeriodsOfOneDayInOneRoom)
{
    // Rooms are only compared, never used: two distinct addresses serve.
    std::array<char, 2> speicher{};
    CRaum* r1 = reinterpret_cast<CRaum*>(&speicher[0]);
    CRaum* r2 = reinterpret_cast<CRaum*>(&speicher[1]);
    CUnt unt;
    // Monday periods 2, 1 in R1 and 3 in R2 (listed out of order), Tuesday 1
    // in R1, one entry not placed.
    unt.m_aStd = {Platz(2, {nullptr, r1}), Platz(0), Platz(1, {nullptr, r1}), Platz(3, {nullptr, r2}),
                  Platz(4, {nullptr, r1})};
    CKoppZeile zeile;
    zeile.m_nRaumIndex = 2;

    const std::vector<CStdLauf> laeufe = StdLaeufe(unt, &zeile);
    ASSERT_EQ(laeufe.size(), 3U);
    EXPECT_EQ(laeufe[0].nStunde, 1);
    EXPECT_EQ(laeufe[0].nTag, 1);
    EXPECT_EQ(laeufe[0].nPeriode, 1);
    EXPECT_EQ(laeufe[0].nAnzahl, 2);
    EXPECT_EQ(laeufe[0].pRaum, r1);
    EXPECT_EQ(laeufe[1].nStunde, 3);
    EXPECT_EQ(laeufe[1].nAnzahl, 1);
    EXPECT_EQ(laeufe[1].pRaum, r2);
    EXPECT_EQ(laeufe[2].nStunde, 4);
    EXPECT_EQ(laeufe[2].nTag, 2);
    EXPECT_EQ(laeufe[2].nAnzahl, 1);

    // Without a room row the rooms do not separate the runs, but the days do.
    const std::vector<CStdLauf> ohneRaum = StdLaeufe(unt, nullptr);
    ASSERT_EQ(ohneRaum.size(), 2U);
    EXPECT_EQ(ohneRaum[0].nAnzahl, 3);
    EXPECT_EQ(ohneRaum[0].pRaum, nullptr);
    EXPECT_EQ(ohneRaum[1].nStunde, 4);
}

}  // namespace
