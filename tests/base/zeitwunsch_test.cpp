#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/tageswerte.h"
#include "base/zeitwunscharray.h"
#include "support/testenv.h"

namespace {

// Value codes.
constexpr std::uint8_t kM3 = 1, kM2 = 2, kM1 = 3, kP1 = 4, kP2 = 5, kP3 = 6;

// A per-weekday word with the same morning, afternoon and whole-day codes in
// force and stored.
std::uint32_t TagesWort(std::uint32_t vormittag, std::uint32_t nachmittag, std::uint32_t ganz)
{
    const std::uint32_t codes = vormittag | (nachmittag << 3) | (ganz << 6);
    return codes | (codes << CTagesWerte::kGespeichert);
}

// The grid: 5 days of 6 periods, periods 5 and 6 in the afternoon, so that
// slot 6 * (day - 1) + period.
class ZeitwunschTest : public ::testing::Test {
protected:
    void SetUp() override { testenv::SetZeitraster(5, 6, 2); }
    void TearDown() override { testenv::SetZeitraster(0, 0); }

    static constexpr int kP = 30;

    // The values of slots 1 .. P as one text, '.' for 0.
    static std::string Bild(const CZeitwunschArray& werte)
    {
        std::string bild;
        for (int i = 1; i <= kP; ++i) {
            if (i > 1 && (i - 1) % 6 == 0) bild += ' ';
            const std::uint8_t wert = werte.Get(i);
            bild += wert == 0 ? '.' : static_cast<char>('0' + wert);
        }
        return bild;
    }
};

TEST_F(ZeitwunschTest, MergeZeitwunschFollowsThePrecedence)
{
    struct Fall {
        std::uint8_t alt, neu;
        int flags;
        std::uint8_t ergebnis;
    };
    const Fall faelle[] = {
        {kM1, kP3, 0, kP3}, {kP3, kM1, 0, kP3},  // +3 comes before -1
        {kP3, kM1, 2, kM1}, {kM1, kP3, 2, kM1},  // flag 2: negative beats positive
        {kP1, kM2, 2, kM2}, {kM2, kM3, 2, kM3},  // flag 2 then the precedence
        {0, kP2, 1, 0},     {kM1, kP2, 1, kM1}, {kP3, kP2, 1, kP3},  // flag 1: positives change nothing
        {kP3, kM2, 1, kM2}, {kM3, kM2, 1, kM3},  {0, kM2, 1, kM2},
        {0, kP1, 0, kP1},   {kP1, 0, 0, kP1},    {kP1, kP2, 0, kP2}, {kP2, kP1, 0, kP2},
        {kM2, kM1, 0, kM2}, {kM1, kM2, 0, kM2},  {kM3, kP3, 0, kM3}, {kP2, kM1, 0, kM1},
        {7, 7, 0, 7},       {7, 8, 0, 7},  // counts of corridors
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << int(f.alt) << " <- " << int(f.neu) << " flags " << f.flags);
        std::uint8_t platz = f.alt;
        MergeZeitwunsch(platz, f.neu, f.flags);
        EXPECT_EQ(platz, f.ergebnis);
    }
}

TEST_F(ZeitwunschTest, ArraySizesFollowTheGrid)
{
    CZeitwunschArray werte;
    EXPECT_EQ(werte.Get(7), 0);
    EXPECT_EQ(werte.Get(-1), 0);
    werte.Set(7, 0);
    EXPECT_EQ(werte.GetSize(), 0);
    werte.Set(kP + 1, kP1);  // beyond the slots
    werte.Set(-1, kP1);
    EXPECT_EQ(werte.GetSize(), 0);
    werte.Set(7, kP1);
    EXPECT_EQ(werte.GetSize(), kP + 1);
    EXPECT_EQ(werte.Get(7), kP1);
    EXPECT_TRUE(werte.HasValues());

    werte.Allocate();
    EXPECT_EQ(werte.Get(7), kP1);
    werte.Clear();
    EXPECT_EQ(werte.GetSize(), kP + 1);
    EXPECT_FALSE(werte.HasValues());  // P + 1 zeros
    werte.Empty();
    EXPECT_EQ(werte.GetSize(), 0);
    werte.Allocate();
    EXPECT_EQ(werte.GetSize(), kP + 1);

    // An array of an older, smaller grid grows; a larger one stays.
    werte.m_aWerte.assign(10, 2);
    werte.EnsureSize();
    EXPECT_EQ(werte.GetSize(), kP + 1);
    EXPECT_EQ(werte.Get(9), 2);
    EXPECT_EQ(werte.Get(10), 0);
    werte.m_aWerte.assign(40, 0);
    werte.EnsureSize();
    EXPECT_EQ(werte.GetSize(), 40);
}

TEST_F(ZeitwunschTest, HasValueInLooksAtTheGivenSlots)
{
    CZeitwunschArray werte;
    EXPECT_FALSE(werte.HasValueIn(1, kP));
    werte.Set(8, kM1);
    struct Fall {
        int erste, letzte;
        bool ergebnis;
    };
    const Fall faelle[] = {{1, kP, true}, {8, 8, true}, {1, 7, false}, {9, kP, false},
                           {0, kP, false}, {1, kP + 1, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.erste << ".." << f.letzte);
        EXPECT_EQ(werte.HasValueIn(f.erste, f.letzte), f.ergebnis);
    }
    // A short array is read to its end only.
    werte.m_aWerte.assign(5, 0);
    werte.m_aWerte[4] = kP1;
    EXPECT_TRUE(werte.HasValueIn(2, kP));
}

TEST_F(ZeitwunschTest, MergeAndIsEqual)
{
    CZeitwunschArray ziel;
    CZeitwunschArray leer;
    ziel.Merge(leer, 0);
    EXPECT_EQ(ziel.GetSize(), 0);

    CZeitwunschArray quelle;  // an array of a larger grid: only P slots count
    quelle.m_aWerte.assign(40, kM3);
    quelle.m_aWerte[0] = 0;
    quelle.m_aWerte[1] = kP3;
    quelle.m_aWerte[2] = kM1;
    std::fill(quelle.m_aWerte.begin() + 3, quelle.m_aWerte.begin() + kP, 0);
    ziel.Set(1, kM1);
    ziel.Set(2, kP3);
    ziel.Merge(quelle, 0);
    EXPECT_EQ(Bild(ziel), "66.... ...... ...... ...... .....1");
    EXPECT_EQ(ziel.GetSize(), kP + 1);

    CZeitwunschArray kopie = ziel;
    EXPECT_TRUE(kopie.IsEqual(ziel));
    kopie.Set(3, kP1);
    EXPECT_FALSE(kopie.IsEqual(ziel));
    CZeitwunschArray kurz;
    kurz.m_aWerte.assign(kP, 0);
    CZeitwunschArray nullen;
    nullen.Clear();
    EXPECT_FALSE(kurz.IsEqual(nullen));
    EXPECT_TRUE(leer.IsEqual(CZeitwunschArray()));
}

TEST_F(ZeitwunschTest, BlockHalfDaysBlocksMorningsOrAfternoons)
{
    CZeitwunschArray werte;
    werte.BlockHalfDays(2);
    EXPECT_EQ(Bild(werte), "1111.. 1111.. 1111.. 1111.. 1111..");
    werte.Empty();
    werte.Set(1, kP3);
    werte.BlockHalfDays(1);
    EXPECT_EQ(Bild(werte), "6...11 ....11 ....11 ....11 ....11");
}

TEST_F(ZeitwunschTest, MergeDayRulesAppliesTheWeekdayCodes)
{
    CTagesWerte regeln;
    regeln.m_Tag[1] = TagesWort(0, kM2, 0);    // Monday afternoon -2
    regeln.m_Tag[2] = TagesWort(0, 0, kP1);    // Tuesday whole day +1
    regeln.m_Tag[3] = TagesWort(kM1, 0, kP2);  // Wednesday +2, morning -1
    regeln.m_Tag[5] = TagesWort(kP3, kP3, 0);  // Friday +3 all day

    CZeitwunschArray werte;
    werte.Set(13, kM3);  // Wednesday period 1 stays blocked
    werte.Set(25, kM1);  // Friday period 1: +3 comes first
    werte.Set(26, kP1);
    werte.MergeDayRules(regeln, 0);
    EXPECT_EQ(Bild(werte), "....22 444444 133355 ...... 666666");

    // Flag 2: a negative value is never replaced by a positive one.
    werte.Empty();
    werte.Set(25, kM1);
    werte.MergeDayRules(regeln, 2);
    EXPECT_EQ(Bild(werte), "....22 444444 333355 ...... 366666");

    // Only the codes in force count.
    CTagesWerte verschoben;
    verschoben.m_Tag[1] = TagesWort(0, 0, kM3) & 0x1FFU;
    verschoben.m_Tag[2] = TagesWort(0, 0, kM3) & ~0x1FFU;
    werte.Empty();
    werte.MergeDayRules(verschoben, 0);
    EXPECT_EQ(Bild(werte), "111111 ...... ...... ...... ......");
}

TEST_F(ZeitwunschTest, MergeDayRulesPlacesFreeDaysAndHalfDays)
{
    struct Fall {
        const char* name;
        int morgen, nachmittag, tage, halbtage;
        std::vector<int> gesperrt;  // slots with value 1 before
        int flags;
        const char* bild;
    };
    const Fall faelle[] = {
        {"one free day", 0, 0, 1, 0, {}, 4, "111111 ...... ...... ...... ......"},
        {"first period already blocked", 0, 0, 1, 0, {1}, 4, "111111 ...... ...... ...... ......"},
        {"whole first day blocked", 0, 0, 1, 0, {1, 2, 3, 4, 5, 6}, 4, "111111 111111 ...... ...... ......"},
        {"two free days", 0, 0, 2, 0, {}, 4, "111111 111111 ...... ...... ......"},
        {"a free morning", 1, 0, 0, 0, {}, 4, "1111.. ...... ...... ...... ......"},
        {"a free afternoon", 0, 1, 0, 0, {}, 4, "....11 ...... ...... ...... ......"},
        {"a free half-day", 0, 0, 0, 1, {}, 4, "1111.. ...... ...... ...... ......"},
        {"morning and half-day", 1, 0, 0, 1, {}, 4, "111111 ...... ...... ...... ......"},
        {"all kinds", 1, 1, 1, 1, {}, 4, "111111 111111 1111.. ...... ......"},
        {"without flag 4", 0, 0, 1, 0, {}, 0, "...... ...... ...... ...... ......"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CTagesWerte regeln;
        regeln.m_Frei[0] = static_cast<std::uint32_t>(f.morgen | (f.nachmittag << 3) | (f.tage << 6) |
                                                      (f.halbtage << 9) | ((f.morgen + f.nachmittag + f.tage) << 12));
        const CTagesWerte vorher = regeln;
        CZeitwunschArray werte;
        for (int slot : f.gesperrt) werte.Set(slot, kM3);
        werte.MergeDayRules(regeln, f.flags);
        EXPECT_EQ(Bild(werte), f.bild);
        EXPECT_EQ(regeln.m_Frei, vorher.m_Frei);
    }

    // The option bit keeps the free days out; codes 2 and 3 are never placed.
    CTagesWerte regeln;
    regeln.m_Frei[0] = 1U << 6;
    regeln.m_Frei[1] = 1U << 6;
    regeln.m_nOptionen = CTagesWerte::kFreiNichtSetzen;
    CZeitwunschArray werte;
    werte.MergeDayRules(regeln, 4);
    EXPECT_EQ(Bild(werte), "...... ...... ...... ...... ......");
    regeln.m_nOptionen = 0;
    regeln.m_Frei[0] = 0;
    werte.MergeDayRules(regeln, 4);
    EXPECT_EQ(Bild(werte), "...... ...... ...... ...... ......");
}

// One slot's value with the day rules is the value of the merged copy, at
// every position and for every flag, and the array stays as it was.
TEST_F(ZeitwunschTest, OneSlotWithDayRulesEqualsTheMergedCopy)
{
    CTagesWerte regeln;
    regeln.m_Tag[1] = TagesWort(0, kM2, 0);
    regeln.m_Tag[2] = TagesWort(0, 0, kP1);
    regeln.m_Tag[3] = TagesWort(kM1, 0, kP2);
    regeln.m_Tag[5] = TagesWort(kP3, kP3, 0);
    regeln.m_Frei[0] = (1U << 6) | (1U << 12);
    CZeitwunschArray leer;
    CZeitwunschArray gesetzt;
    gesetzt.Set(13, kM3);
    gesetzt.Set(25, kM1);
    gesetzt.Set(26, kP1);
    CZeitwunschArray kurz;
    kurz.m_aWerte.assign(5, 0);
    kurz.m_aWerte[3] = 2;
    for (const CZeitwunschArray* werte : {&leer, &gesetzt, &kurz}) {
        for (const int flags : {0, 2, 4}) {
            SCOPED_TRACE(flags);
            CZeitwunschArray kopie = *werte;
            kopie.MergeDayRules(regeln, flags);
            const CZeitwunschArray vorher = *werte;
            for (int position = -1; position <= kP + 2; ++position) {
                EXPECT_EQ(werte->GetMitTagesregeln(regeln, flags, position), kopie.Get(position)) << position;
            }
            EXPECT_TRUE(werte->IsEqual(vorher));
        }
    }
}

TEST_F(ZeitwunschTest, TagesWerteCompareStoredCodesOnly)
{
    CTagesWerte leer;
    EXPECT_FALSE(leer.HasValues());

    struct Fall {
        const char* name;
        void (*aendern)(CTagesWerte&);
        bool hatWerte;
        bool gleich;
    };
    const Fall faelle[] = {
        {"code in force", [](CTagesWerte& t) { t.m_Tag[2] = 0x040; }, true, true},
        {"stored code", [](CTagesWerte& t) { t.m_Tag[2] = 0x040U << 21; }, true, false},
        {"stored code beyond the days", [](CTagesWerte& t) { t.m_Tag[7] = 0x040U << 21; }, true, true},
        {"bits between the copies", [](CTagesWerte& t) { t.m_Tag[2] = 0x1000; }, false, true},
        {"free days", [](CTagesWerte& t) { t.m_Frei[2] = 0x200; }, true, false},
        {"free-day sum", [](CTagesWerte& t) { t.m_Frei[0] = 0x1000; }, true, true},
        {"limit", [](CTagesWerte& t) { t.m_nGrenzen[2] = 1; }, true, false},
        {"further limit", [](CTagesWerte& t) { t.m_nGrenzen2[1] = 1; }, true, true},
        {"options", [](CTagesWerte& t) { t.m_nOptionen = 1; }, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CTagesWerte werte;
        f.aendern(werte);
        EXPECT_EQ(werte.HasValues(), f.hatWerte);
        EXPECT_EQ(werte.IsEqual(leer), f.gleich);
        EXPECT_EQ(leer.IsEqual(werte), f.gleich);
        CTagesWerte kopie;
        kopie.Copy(werte);
        EXPECT_TRUE(kopie.IsEqual(werte));
        kopie.Clear();
        EXPECT_FALSE(kopie.HasValues());
    }

    CTagesWerte werte;
    EXPECT_EQ(werte.CountField(0), nullptr);
    EXPECT_EQ(werte.CountField(4), nullptr);
    EXPECT_EQ(werte.CountField(3), &werte.m_Frei[2]);
}

TEST_F(ZeitwunschTest, FindDayForValueFindsTheDayAValueCameFrom)
{
    CTagesWerte regeln;
    regeln.m_Tag[1] = TagesWort(0, 0, kM1);
    // Thursday's whole-day -1 has been moved to Tuesday.
    regeln.m_Tag[2] = kM1 << CTagesWerte::kGanzerTag;
    regeln.m_Tag[3] = TagesWort(kM1, 0, 0);  // a morning -1, and no whole-day code
    regeln.m_Tag[4] = static_cast<std::uint32_t>(kM1) << (CTagesWerte::kGanzerTag + CTagesWerte::kGespeichert);

    EXPECT_EQ(regeln.FindDayForValue(1, 1), 1);  // in force where stored
    EXPECT_EQ(regeln.FindDayForValue(2, 1), 4);
    EXPECT_EQ(regeln.FindDayForValue(2, 2), 2);  // the morning codes agree (both 0)
    regeln.m_Tag[2] |= kM2;                      // a morning -2 in force, stored nowhere
    EXPECT_EQ(regeln.FindDayForValue(2, 2), std::nullopt);
    EXPECT_EQ(regeln.FindDayForValue(2, 3), 4);  // either kind may match
    regeln.m_Tag[4] |= kM1 << CTagesWerte::kGanzerTag;  // Thursday's whole day is back in force
    EXPECT_EQ(regeln.FindDayForValue(2, 1), std::nullopt);
}

}  // namespace
