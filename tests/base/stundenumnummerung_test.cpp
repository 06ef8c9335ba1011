#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/stundenumnummerung.h"
#include "base/zeitwunscharray.h"

namespace {

// A week of 2 days with 3 periods each that loses its third period: old
// slots 1, 2, 4, 5 become 1, 2, 3, 4; old slots 3 and 6 are gone.
void OhneDrittePeriode()
{
    CStundenUmnummerung& tabelle = TheStundenUmnummerung();
    tabelle.Beginnen(6, 4);
    tabelle.Setzen(1, 1);
    tabelle.Setzen(2, 2);
    tabelle.Setzen(4, 3);
    tabelle.Setzen(5, 4);
}

TEST(StundenUmnummerungTest, ValuesFollowTheirSlotAndThoseOfRemovedSlotsAreDropped)
{
    OhneDrittePeriode();
    CZeitwunschArray zw;
    zw.m_aWerte = {9, 1, 2, 3, 4, 5, 6};
    zw.RemapPerioden();
    EXPECT_EQ(zw.m_aWerte, (std::vector<std::uint8_t>{9, 1, 2, 4, 5}));

    CZeitwunschArray leer;
    leer.RemapPerioden();
    EXPECT_EQ(leer.GetSize(), 0);

    // An array shorter than the old week gives 0 for the slots it lacks.
    CZeitwunschArray kurz;
    kurz.m_aWerte = {0, 1, 2, 3};
    kurz.RemapPerioden();
    EXPECT_EQ(kurz.m_aWerte, (std::vector<std::uint8_t>{0, 1, 2, 0, 0}));
}

TEST(StundenUmnummerungTest, TheLargestGridKeepsItsLastSlots)
{
    // 14 days of 50 periods, every slot moved one on except the last.
    constexpr int kStunden = CStundenUmnummerung::kMaxStunden;
    CStundenUmnummerung& tabelle = TheStundenUmnummerung();
    tabelle.Beginnen(kStunden, kStunden);
    for (int i = 1; i < kStunden; ++i) tabelle.Setzen(i, i + 1);
    CZeitwunschArray zw;
    zw.m_aWerte.assign(kStunden + 1, 0);
    zw.m_aWerte[kStunden - 1] = 6;
    zw.m_aWerte[400] = 3;
    zw.RemapPerioden();
    ASSERT_EQ(zw.GetSize(), kStunden + 1);
    EXPECT_EQ(zw.m_aWerte[kStunden], 6);
    EXPECT_EQ(zw.m_aWerte[401], 3);
    EXPECT_EQ(tabelle.Neu(kStunden), 0);
    EXPECT_EQ(tabelle.Neu(kStunden + 1), 0);
    EXPECT_EQ(tabelle.Neu(0), 0);
}

TEST(StundenUmnummerungTest, TheDisplayedRangeOfATimetableWindow)
{
    OhneDrittePeriode();
    struct Fall {
        int erste, letzte, neuErste, neuLetzte;
    };
    const std::vector<Fall> faelle = {
        {1, 6, 1, 4},  // the whole week stays the whole week
        {2, 5, 2, 4},
        {4, 4, 3, 3},
        {3, 3, 1, 4},  // a removed slot: at least 1, and the whole rest of the week
        {1, 1, 1, 4},  // a last slot of 1 or less shows the new week
    };
    for (const Fall& fall : faelle) {
        int erste = fall.erste;
        int letzte = fall.letzte;
        TheStundenUmnummerung().BereichUmnummerieren(erste, letzte);
        EXPECT_EQ(erste, fall.neuErste) << fall.erste << "-" << fall.letzte;
        EXPECT_EQ(letzte, fall.neuLetzte) << fall.erste << "-" << fall.letzte;
    }
}

}  // namespace
