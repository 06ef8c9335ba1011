#include <gtest/gtest.h>

#include <string>

#include "base/wertcodes.h"

namespace {

struct ParseFall {
    const char* code;
    int flag;
    int erwartet;
};

TEST(WertCodes, ParseWertCodeReadsEveryForm)
{
    const ParseFall faelle[] = {
        {"1500     ", kWertCodeTausendstel, 150000},
        {"2/3      ", kWertCodeTausendstel, 66666},
        {"-500     ", kWertCodeTausendstel, -50000},
        {"         ", kWertCodeTausendstel, 100000},
        {"\0        ", kWertCodeTausendstel, 100000},
        {"L3H      ", kWertCodeTausendstel, 52500},
        {"LW8      ", kWertCodeTausendstel, 100000},
        {"Lx       ", kWertCodeTausendstel, 0},
        {"lw10     ", kWertCodeTausendstel, 10000},
        {"abc      ", kWertCodeTausendstel, 0},
        {"3/0      ", kWertCodeTausendstel, 300000},
        {"2        ", 0, 200000},
        {"-1/4     ", 0, -25000},
    };
    for (const ParseFall& fall : faelle) {
        EXPECT_EQ(ParseWertCode(std::string(fall.code, 9), 9, fall.flag), fall.erwartet) << fall.code;
    }
}

TEST(WertCodes, EqualsSignSetsTheFixedValueFlag)
{
    SetWertFix(false);
    EXPECT_EQ(ParseWertCode("1500", 4, kWertCodeTausendstel), 150000);
    EXPECT_FALSE(IsWertFix());
    EXPECT_EQ(ParseWertCode("=1500", 5, kWertCodeTausendstel), 150000);
    EXPECT_TRUE(IsWertFix());
    SetWertFix(false);
}

TEST(WertCodes, ParseWertCodeReadsOnlyTheGivenLength)
{
    EXPECT_EQ(ParseWertCode("15009", 4, kWertCodeTausendstel), 150000);
}

TEST(WertCodes, FixedCodes)
{
    for (const char* code : {"1500", "=1500", "2/3", "-500"}) EXPECT_TRUE(IsFixedWertCode(code, 9)) << code;
    for (const char* code : {"*1500", "L3", "T2", "+500", "         ", "15x", "", "l3", "t1"}) {
        EXPECT_FALSE(IsFixedWertCode(code, 9)) << code;
    }
}

TEST(WertCodes, LCodeFactorsOfTheTable)
{
    const std::pair<const char*, int> faelle[] = {
        {"1", 116700}, {"2", 110500}, {"3", 105000}, {"3H", 52500}, {"3h", 52500}, {"4", 91300},  {"4A", 95500},
        {"4B", 97700}, {"5", 87500},  {"5A", 82500}, {"6", 75000},  {"7", 94800},  {"X", 0},      {"W1", 110500},
        {"W2", 105000}, {"W3", 95500}, {"W4", 91300}, {"W5", 87500}, {"W6", 82500}, {"W7", 94800}, {"W9", 165700},
        {"W10", 10000}, {"W8", 100000}, {"3  ", 105000}, {"", 100000}, {"W105", 10000},
    };
    for (const auto& [code, faktor] : faelle) EXPECT_EQ(LWertCodeFaktor(code), faktor) << code;
}

TEST(WertCodes, TypedCodesGetTheStoredForm)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"", ""},           {"   ", ""},        {"1,5", "1500"},   {"1.5", "1500"},    {"2", "2000"},
        {"0,5", "500"},     {"-0,5", "-500"},   {"+0.25", "+250"}, {"=2", "=2000"},    {"*1,2", "*1200"},
        {"x-1", "x-1000"},  {"  3", "3000"},    {"1,2345", "1234"}, {"2/3", "2/3"},    {"L3H", "L3H"},
    };
    for (const auto& [getippt, gespeichert] : faelle) EXPECT_EQ(WertCodeFromText(getippt), gespeichert) << getippt;
}

TEST(WertCodes, StoredCodesShowWithThreeDecimals)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"         ", ""},     {"1500     ", "1.500"}, {"-500     ", "-0.500"}, {"=2000    ", "=2.000"},
        {"*1200    ", "*1.200"}, {"2/3      ", "2/3"},  {"L3H      ", "L3H"},    {"1234567  ", "1 234.567"},
    };
    for (const auto& [code, text] : faelle) EXPECT_EQ(WertCodeText(code), text) << code;
    for (const char* getippt : {"1,5", "-0,5", "=2", "*1,2", "2/3"}) {
        EXPECT_EQ(WertCodeFromText(WertCodeText(WertCodeFromText(getippt))), WertCodeFromText(getippt)) << getippt;
    }
}

TEST(WertCodes, RoundToTens)
{
    EXPECT_EQ(RoundToTens(133333.9), 133330);
    EXPECT_EQ(RoundToTens(133335), 133340);
    EXPECT_EQ(RoundToTens(0), 0);
    EXPECT_EQ(RoundToTens(4.9), 0);
    EXPECT_EQ(RoundToTens(5), 10);
}

}  // namespace
