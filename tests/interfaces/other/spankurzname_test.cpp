// The short names of the Spanish interfaces: the kept characters by flags,
// the part after the last separator and the counting across tables.

#include <gtest/gtest.h>

#include "interfaces/other/spankurzname.h"

TEST(SpanKurzname, MakeKuerzelKeepsCharactersByTheirFlags)
{
    struct Fall {
        const char* text;
        int flags;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"Primer curs ESO A", 0x31, "PcESOA"},
        {"Aula de música 2", 0x24, "Auldemús2"},
        {"Rudo Davuru", 0x24, "RudDav"},
        {"Primer curs ESO A", 0x34, "PricurESOA"},
        {"", 0x24, ""},
        {"abc DEF 12", 0x10, "abcDEF12"},
        {"Lab(Física)x", 0x21, "LFx"},
        {"A-B*C/D", 0, "ABCD"},
        {"A-B*C/D", 0x700, "A-B*C/D"},
        {"a-b", 0x201, "a"},
        {"ab  cd", 0x02, "abcd"},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(MakeKuerzel(fall.text, fall.flags), fall.erwartet) << fall.text << " " << fall.flags;
}

TEST(SpanKurzname, RightOfLastIsThePartAfterTheLastOccurrence)
{
    EXPECT_EQ(RightOfLast("MAT-A", '-'), "A");
    EXPECT_EQ(RightOfLast("1-ESO-B", '-'), "B");
    EXPECT_EQ(RightOfLast("MAT-", '-'), "");
    EXPECT_EQ(RightOfLast("-A", '-'), "");
    EXPECT_EQ(RightOfLast("MAT", '-'), "");
    EXPECT_EQ(RightOfLast("", '-'), "");
}

TEST(SpanKurzname, MakeUniqueCountsEveryNameOfTheRun)
{
    CKurznamenZaehler zaehler;
    EXPECT_EQ(zaehler.MakeUnique("X"), "X");
    EXPECT_EQ(zaehler.MakeUnique("X"), "X1");
    EXPECT_EQ(zaehler.MakeUnique("x"), "x");
    EXPECT_EQ(zaehler.MakeUnique(""), "");
    EXPECT_EQ(zaehler.MakeUnique("X"), "X2");
    zaehler.RemoveAll();
    EXPECT_EQ(zaehler.MakeUnique("X"), "X");
}
