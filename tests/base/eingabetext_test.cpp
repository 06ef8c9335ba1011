#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "base/eingabetext.h"

namespace {

TEST(EingabeTextTest, DigitGroups)
{
    struct Fall {
        const char* text;
        int n;
        int breite;
        int wert;
    };
    const Fall faelle[] = {
        {"12.34", 1, 0, 12}, {"12.34", 2, 0, 34}, {"12.34", 3, 0, -1}, {"12.5", 2, 2, 50},
        {"1.2345", 2, 3, 234}, {"3, 5", 2, 0, -1}, {"3, 5", 3, 0, 5},  {"", 1, 0, -1},
        {"x7", 1, 0, -1},    {"x7", 2, 0, 7},     {"5", 0, 0, -1},     {"1234567890123", 1, 0, 123456789},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.text) + " n=" + std::to_string(f.n));
        EXPECT_EQ(DigitGroup(f.text, f.n, f.breite), f.wert);
    }
}

TEST(EingabeTextTest, CellNumbersAreLimitedOrTakeTheDefault)
{
    std::int16_t kurz = 0;
    EXPECT_EQ(ParseCellShort("  ", kurz, 0, 999, 42), 1);
    EXPECT_EQ(kurz, 42);
    EXPECT_EQ(ParseCellShort("1200", kurz, 0, 999, 42), 0);
    EXPECT_EQ(kurz, 999);
    std::uint8_t byte = 0;
    EXPECT_EQ(ParseCellByte("-3", byte, 0, 99, 1), 0);
    EXPECT_EQ(byte, 99);
}

TEST(EingabeTextTest, ByteRanges)
{
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    EXPECT_EQ(ParseByteRange("  ", a, b, 1, 2), 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(ParseByteRange(" 3-5 ", a, b, 1, 2), 0);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(ParseByteRange("7", a, b, 1, 2), 0);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(ParseByteRange("9,4", a, b, 1, 2), 0);
    EXPECT_EQ(b, 9);
    EXPECT_EQ(ParseByteRange("300,400", a, b, 1, 2), 0);
    EXPECT_EQ(a, 255);
    EXPECT_EQ(b, 255);
}

TEST(EingabeTextTest, FixedDecimals)
{
    struct Fall {
        const char* text;
        int k;
        int ergebnis;
        int wert;
    };
    const Fall faelle[] = {
        {"1,5", 3, 0, 1500},   {"- 2.25", 2, 0, -225}, {"+7", 1, 0, 70},     {"0,12345", 3, 0, 123},
        {"3,7", 0, 0, 3},      {"   ", 2, 1, 99},      {".5", 2, 0, 50},     {"99999999999", 3, 0, INT_MAX},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        int wert = 99;
        EXPECT_EQ(ParseFixedDecimals(f.text, wert, f.k), f.ergebnis);
        EXPECT_EQ(wert, f.wert);
    }
}

TEST(EingabeTextTest, PeriodRangesWithHalves)
{
    struct Fall {
        const char* text;
        int ergebnis;
        int minimum;
        bool minHalb;
        int maximum;
        bool maxHalb;
    };
    const Fall faelle[] = {
        {"", 1, 2, false, 6, false},       {"3,5", 0, 3, false, 5, false},   {"3.5,5", 0, 4, true, 5, false},
        {"4,3.5", 0, 4, false, 4, false},  {"3.5,3", 0, 4, true, 4, true},   {"3", 0, 3, false, 3, false},
        {"2.0, 4.5", 0, 2, false, 5, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        std::uint8_t minimum = 0;
        std::uint8_t maximum = 0;
        bool minHalb = true;
        bool maxHalb = true;
        EXPECT_EQ(ParseStundenBereich(f.text, minimum, maximum, minHalb, maxHalb, 2, 6), f.ergebnis);
        EXPECT_EQ(minimum, f.minimum);
        EXPECT_EQ(minHalb, f.minHalb);
        EXPECT_EQ(maximum, f.maximum);
        EXPECT_EQ(maxHalb, f.maxHalb);
    }
}

TEST(EingabeTextTest, Ranges)
{
    struct Fall {
        const char* text;
        int a;
        int b;
    };
    const Fall faelle[] = {{"5-3", 3, 5}, {"5", 0, 0}, {"2,8", 2, 8}, {"9/1", 1, 9}, {"1-2,7", -12, 7}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        int a = -1;
        int b = -1;
        ParseRange(f.text, a, b);
        EXPECT_EQ(a, f.a);
        EXPECT_EQ(b, f.b);
    }
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    ParseRangeByte("12/4", x, y);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 12);
}

TEST(EingabeTextTest, TextTests)
{
    EXPECT_TRUE(IsZiffernText("12 34", 0));
    EXPECT_FALSE(IsZiffernText("1.5", 0));
    EXPECT_TRUE(IsZiffernText("1.5", kFeldWochenstunden));
    EXPECT_TRUE(IsZiffernText("1,5", kFeldMitDezimalen));
    EXPECT_FALSE(IsZiffernText("1a", kFeldWochenstunden));

    EXPECT_TRUE(IsMostlyUpper("ABc"));
    EXPECT_FALSE(IsMostlyUpper("Ab"));
    EXPECT_FALSE(IsMostlyUpper("12"));

    char32_t c = U'x';
    EXPECT_EQ(FirstCharOf("", c), 1);
    EXPECT_EQ(c, U'x');
    EXPECT_EQ(FirstCharOf("Über", c), 0);
    EXPECT_EQ(c, U'Ü');
    EXPECT_EQ(FirstChar(""), U' ');
    EXPECT_EQ(FirstChar("ab"), U'a');
}

TEST(EingabeTextTest, PartsAndLists)
{
    EXPECT_EQ(TextPart("a, b ,c", 2, ','), "b");
    EXPECT_EQ(TextPart("a,b", 3, ','), "");
    EXPECT_EQ(TextPart("a,b", 0, ','), "");
    EXPECT_EQ(TextPart("24.12-2005", 3, kDatumsTrenner), "2005");
    EXPECT_EQ(TextPart("24/12", 2, kDatumsTrenner), "12");

    EXPECT_TRUE(ListHasPart("5a,5b,5c", "5b"));
    EXPECT_FALSE(ListHasPart("5a,5b", "5"));
    EXPECT_FALSE(ListHasPart("", ""));
    std::string lang;
    for (int i = 1; i <= 100; ++i) lang += std::to_string(i) + ",";
    EXPECT_TRUE(ListHasPart(lang, "98"));
    EXPECT_FALSE(ListHasPart(lang, "99"));

    EXPECT_TRUE(ListContainsAll("5b,5a", "5a,5b,5c"));
    EXPECT_FALSE(ListContainsAll("5a,6a", "5a,5b"));
    EXPECT_TRUE(ListContainsAll("", "5a"));

    EXPECT_EQ(PadText("abc", 5), "abc  ");
    EXPECT_EQ(PadText("abcdef", 3), "abc");
    EXPECT_EQ(PadText("äöü", 2), "äö");
    EXPECT_EQ(PadText("x", 0), "");
}

}  // namespace
