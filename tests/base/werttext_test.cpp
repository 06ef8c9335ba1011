#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "base/werteinstellungen.h"
#include "base/werttext.h"
#include "base/zahltext.h"
#include "base/zellwert.h"

namespace {

// Sets the decimals setting for one test and restores the default after it.
class WertTextTest : public ::testing::Test {
protected:
    void TearDown() override { SetDezimalstellen(3); }
    static void SetDezimalstellen(int d)
    {
        WertEinstellungen e;
        e.m_nDezimalstellen = static_cast<std::uint8_t>(d);
        SetWertEinstellungen(e);
    }
};

TEST_F(WertTextTest, ParseFixed5ReadsDecimalsAndFractions)
{
    struct Fall {
        const char* text;
        int wert;
    };
    const Fall faelle[] = {
        {"1,5", 150000},   {"1.5", 150000},   {"2/3", 66666},   {"1,5/2", 75000},  {" ", 100000},
        {"-0,25", -25000}, {"", 0},           {"0", 0},         {" 0", 100000},    {"abc", 0},
        {"3", 300000},     {"0.123456", 12345}, {"1/0", 100000}, {"1/0,5", 200000}, {"-1/4", -25000},
        {"99999999999999999999", INT_MAX},  {"-99999999999999999999", INT_MIN},
        {"1.5/0.5", 300000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(ParseFixed5(f.text), f.wert);
    }
}

TEST_F(WertTextTest, FormatFixed5RoundsGroupsAndKeepsTheSignBelowOne)
{
    struct Fall {
        int wert;
        int k;
        const char* text;
    };
    const Fall faelle[] = {
        {123456789, 2, "1 234.57"}, {-50000, 2, "-0.50"},  {149999, 0, "1"},     {150000, 0, "2"},
        {-150000, 0, "-2"},         {0, 3, "0.000"},       {5, 3, "0.000"},      {50, 3, "0.001"},
        {100000, 1, "1.0"},         {-99999, 0, "-1"},     {123456789, 7, "1 234.568"},
        {INT_MAX, 3, "21 474.836"}, {INT_MIN, 0, "-21475"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.wert) + " k=" + std::to_string(f.k));
        EXPECT_EQ(FormatFixed5(f.wert, f.k), f.text);
    }
    EXPECT_EQ(FormatFixed5Text(150000, 1), "1.5");
}

TEST_F(WertTextTest, TheDecimalsSettingLimitsValueTexts)
{
    SetDezimalstellen(1);
    EXPECT_EQ(FormatWert(123456, 3), "1.2");
    EXPECT_EQ(WertText(123456, 0), "1");
    EXPECT_EQ(WertTextOrEmpty(123456, true), "1.2");
    EXPECT_EQ(WertTextOrEmpty(-250000, false), "-2");
    EXPECT_EQ(DezimalWertZu5(15), 150000);

    CZellWert zelle;
    CellNumberText(zelle, 1234, false, 3);
    EXPECT_EQ(zelle.m_strText, "1.2");
    DecimalText(zelle, 1234, false, 3);
    EXPECT_EQ(zelle.m_strText, "1.2");

    SetDezimalstellen(3);
    EXPECT_EQ(DezimalWertZu5(1500), 150000);
    SetDezimalstellen(0);
    EXPECT_EQ(DezimalWertZu5(2), 200000);
    SetDezimalstellen(7);
    EXPECT_EQ(DezimalWertZu5(1500), 150000);
}

TEST_F(WertTextTest, CellNumberTexts)
{
    CZellWert zahl;
    CellNumberText(zahl, 2500, false, 0);
    EXPECT_EQ(zahl.m_strText, "2500");
    CellNumberText(zahl, 2500, false, 2);
    EXPECT_EQ(zahl.m_strText, "2.50");
    CellNumberText(zahl, 2500, true, 2);
    EXPECT_EQ(zahl.m_strText, "");

    CZellWert dezimal;
    dezimal.m_nArt = CZellWert::kDezimalwert;
    CellNumberText(dezimal, 2500, false, 0);
    EXPECT_EQ(dezimal.m_strText, "2");
    CellNumberText(dezimal, 500, false, 0);
    EXPECT_EQ(dezimal.m_strText, "500");

    DecimalText(zahl, 125, false, 0);
    EXPECT_EQ(zahl.m_strText, "125");
    DecimalText(zahl, 125, false, 1);
    EXPECT_EQ(zahl.m_strText, "12.5");
    DecimalText(zahl, -5, false, 2);
    EXPECT_EQ(zahl.m_strText, "-0.05");
}

TEST(ZahlTextTest, GroupsTenthsAndHalves)
{
    EXPECT_EQ(NumberWithGroups(1234567), "1 234 567");
    EXPECT_EQ(NumberWithGroups(1000), "1 000");
    EXPECT_EQ(NumberWithGroups(999), "999");
    EXPECT_EQ(NumberWithGroups(-1234), "-1234");

    struct Zehntel {
        int n;
        const char* text;
        const char* fest;
    };
    const Zehntel zehntel[] = {
        {125, "12.5", "12.5"}, {120, "12", "12.0"},     {0, "0", "0.0"},       {5, "0.5", "0.5"},
        {-5, "-0.5", "-0.5"},  {-125, "-12.5", "-12.5"}, {12345, "1 234.5", "1234.5"},
    };
    for (const Zehntel& z : zehntel) {
        SCOPED_TRACE(z.n);
        EXPECT_EQ(TenthsText(z.n), z.text);
        EXPECT_EQ(TenthsTextFixed(z.n), z.fest);
    }

    EXPECT_EQ(HalvesText(3, 0), "3");
    EXPECT_EQ(HalvesText(3, 1), "3.5");
    EXPECT_EQ(HalvesText(3, 2), "4");
    EXPECT_EQ(HalvesText(3, 3), "4.5");
    EXPECT_EQ(HalvesText(3, 4), "5");
}

TEST(ZahlTextTest, PaddedAndFixedDecimalTexts)
{
    EXPECT_EQ(ZeroPadText(7, 3), "007");
    EXPECT_EQ(ZeroPadText(12345, 3), "123");
    EXPECT_EQ(ZeroPadText(5, 0), "");
    EXPECT_EQ(FixedDecimalText(123456, 2), "1 234,56");
    EXPECT_EQ(FixedDecimalText(1205, 2), "12,05");
}

TEST(ZahlTextTest, PairAndCharacterCells)
{
    CZellWert zelle;
    HalvesPairText(zelle, 4, true, false, 5, false);
    EXPECT_EQ(zelle.m_strText, "3.5,5");
    HalvesPairText(zelle, 0, true, false, 2, true);
    EXPECT_EQ(zelle.m_strText, "0.5,1.5");
    HalvesPairText(zelle, 4, true, true, 5, false);
    EXPECT_EQ(zelle.m_strText, "");

    CellPairText(zelle, 2, 200, false);
    EXPECT_EQ(zelle.m_strText, "2,200");
    CellPairText(zelle, 2, 200, true);
    EXPECT_EQ(zelle.m_strText, "");

    CellCharText(zelle, U'Ä', false);
    EXPECT_EQ(zelle.m_strText, "Ä");
    CellCharText(zelle, U'x', true);
    EXPECT_EQ(zelle.m_strText, "");
}

}  // namespace
