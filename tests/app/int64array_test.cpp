#include "app/int64array.h"

#include <gtest/gtest.h>

namespace {

TEST(Int64ArrayTest, FindNeedsKeyAndFlagsAndGetAtStaysInside)
{
    CInt64Array feld;
    EXPECT_EQ(feld.Add(5, 1), 0);
    EXPECT_EQ(feld.Add(5, 2), 1);
    EXPECT_EQ(feld.Add(7, 2), 2);
    EXPECT_EQ(feld.Find(5, 2), 1);
    EXPECT_EQ(feld.Find(7, 1), -1);
    EXPECT_EQ(feld.GetAt(2), (CInt64Array::Eintrag{7, 2}));
    EXPECT_FALSE(feld.GetAt(3).has_value());
    EXPECT_FALSE(feld.GetAt(-1).has_value());
}

TEST(Int64ArrayTest, SetSizeKeepsOldEntriesZeroesNewOnesAndGrows)
{
    CInt64Array feld;
    EXPECT_FALSE(feld.SetSize(-1));
    feld.Add(3, 4);
    EXPECT_EQ(feld.Kapazitaet(), 4U);  // no step: a count / 8 of at least 4
    EXPECT_TRUE(feld.SetSize(3));
    EXPECT_EQ(feld.GetAt(0), (CInt64Array::Eintrag{3, 4}));
    EXPECT_EQ(feld.GetAt(2), (CInt64Array::Eintrag{}));
    EXPECT_TRUE(feld.SetSize(5, 10));
    EXPECT_EQ(feld.Kapazitaet(), 14U);
    EXPECT_TRUE(feld.SetSize(40));
    EXPECT_EQ(feld.Kapazitaet(), 40U);  // at least the count
    EXPECT_TRUE(feld.SetSize(0));
    EXPECT_EQ(feld.GetSize(), 0);
    EXPECT_EQ(feld.Kapazitaet(), 0U);
}

TEST(Int64ArrayTest, SerialisedFormRoundTripsAndEmptyHoldsOnlyTheCount)
{
    CInt64Array leer;
    std::string bytes;
    leer.Serialize(bytes);
    EXPECT_EQ(bytes, std::string("\0\0", 2));

    CInt64Array feld;
    feld.Add(1, -1);
    feld.Add(0x01020304, 0);
    bytes.clear();
    feld.Serialize(bytes);
    EXPECT_EQ(bytes, std::string("\x02\x00"
                                 "\x01\x00\x00\x00\xff\xff\xff\xff"
                                 "\x04\x03\x02\x01\x00\x00\x00\x00",
                                 18));
    CInt64Array gelesen;
    std::string_view quelle = bytes;
    ASSERT_TRUE(gelesen.Serialize(quelle));
    EXPECT_TRUE(quelle.empty());
    EXPECT_EQ(gelesen.GetSize(), 2);
    EXPECT_EQ(gelesen.Find(1, -1), 0);
    // A form cut short is refused and leaves the array as it was.
    std::string_view kurz = std::string_view(bytes).substr(0, 17);
    EXPECT_FALSE(gelesen.Serialize(kurz));
    EXPECT_EQ(gelesen.GetSize(), 2);
}

TEST(Int64ArrayTest, LargeCountsUseTheEscapedCount)
{
    CInt64Array feld;
    feld.SetSize(0xFFFF);
    std::string bytes;
    feld.Serialize(bytes);
    EXPECT_EQ(bytes.substr(0, 6), std::string("\xff\xff\xff\xff\x00\x00", 6));
    CInt64Array gelesen;
    std::string_view quelle = bytes;
    ASSERT_TRUE(gelesen.Serialize(quelle));
    EXPECT_EQ(gelesen.GetSize(), 0xFFFF);
}

}  // namespace
