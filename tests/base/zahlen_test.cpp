#include <gtest/gtest.h>

#include <cstdint>

#include "base/skalierung.h"
#include "base/zahlen.h"

namespace {

TEST(Zahlen, ClampAndMaxima)
{
    EXPECT_EQ(Clamp(5, 3, 1), 3);  // high below low: unchanged
    EXPECT_EQ(Clamp(1, 0, 5), 1);
    EXPECT_EQ(Clamp(1, 9, 5), 5);
    EXPECT_EQ(Clamp(1, 4, 5), 4);
    EXPECT_EQ(Max3(1, 7, 3), 7);
    EXPECT_EQ(Max4(-1, -7, -3, -2), -1);
    EXPECT_EQ(Max4(1, 2, 3, 4), 4);
}

TEST(Zahlen, Swaps)
{
    std::int32_t a = 1, b = -2;
    SwapInt(a, b);
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 1);
    std::int16_t c = 3, d = 4;
    SwapShort(c, d);
    EXPECT_EQ(c, 4);
    std::uint16_t e = 5, f = 6;
    SwapShort(e, f);
    EXPECT_EQ(e, 6);
}

TEST(Zahlen, IntPower)
{
    struct Fall {
        int a, n, ergebnis;
    };
    const Fall faelle[] = {
        {2, 10, 1024}, {2, -1, 0}, {3, 0, 1}, {0, 0, 1},  {-3, 3, -27}, {10, 9, 1000000000},
        {1, -5, 1},    {-1, -3, -1}, {0, -2, 0}, {2, 30, 1 << 30}, {7, 1, 7},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(IntPower(f.a, f.n), f.ergebnis) << f.a << "^" << f.n;
    }
}

TEST(Zahlen, AddHalves)
{
    int ganze = 2, halbe = 0;
    AddHalves(1, 3, ganze, halbe);
    EXPECT_EQ(ganze, 4);
    EXPECT_EQ(halbe, 1);
    AddHalves(0, 1, ganze, halbe);
    EXPECT_EQ(ganze, 5);
    EXPECT_EQ(halbe, 0);

    std::uint16_t kurz = 10;
    std::uint8_t kurzHalbe = 1;
    AddHalvesShort(2, 5, kurz, kurzHalbe);
    EXPECT_EQ(kurz, 15);
    EXPECT_EQ(kurzHalbe, 0);
}

class Skalieren : public ::testing::Test {
protected:
    void TearDown() override
    {
        SetSkalierung(Skalierung{});
        SetAnzeigeRahmenBreite(0);
    }
};

TEST_F(Skalieren, RoundsHalfAwayFromZero)
{
    EXPECT_EQ(ScaleValue(15, 1), 15);  // factors 1 at start
    SetSkalierung({2, 3, 1, 2});
    struct Fall {
        int wert, flag, ergebnis;
    };
    const Fall faelle[] = {
        {15, 1, 10}, {-15, 1, -10}, {1, 0, 1}, {-1, 0, -1}, {3, 0, 2}, {7, 1, 5}, {0, 1, 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ScaleValue(f.wert, f.flag), f.ergebnis) << f.wert << " flag " << f.flag;
    }
    int wert = 15;
    EXPECT_EQ(ScaleValue(&wert, 1), 10);
    EXPECT_EQ(wert, 10);
    // Large layout values do not overflow on the way.
    SetSkalierung({1000, 1, 1, 1});
    EXPECT_EQ(ScaleValue(2000000, 1), 2000000000);
    // A zero denominator leaves values as they are.
    SetSkalierung({2, 0, 2, 0});
    EXPECT_EQ(ScaleValue(15, 1), 15);
}

TEST_F(Skalieren, PointsAndRectangles)
{
    SetSkalierung({2, 1, 1, 2});
    CPoint p{10, 10};
    ScalePoint(p);
    EXPECT_EQ(p, (CPoint{20, 5}));

    SetAnzeigeRahmenBreite(3);
    CPoint gerahmt{10, 10};
    ScalePointFramed(gerahmt, 4);
    EXPECT_EQ(gerahmt, (CPoint{(10 - 6) * 2 + 6, (10 - 6) / 2 + 6}));
    CPoint ohne{10, 10};
    ScalePointFramed(ohne, 0);
    EXPECT_EQ(ohne, (CPoint{20, 5}));

    CRect r{10, 20, 30, 40};
    ScaleRect(r, 0);
    EXPECT_EQ(r, (CRect{20, 10, 60, 20}));
    CRect rg{10, 20, 30, 40};
    ScaleRect(rg, 4);
    EXPECT_EQ(rg, (CRect{20, 10, (30 - 6) * 2 + 6, (40 - 6) / 2 + 6}));
}

}  // namespace
