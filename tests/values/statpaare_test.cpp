// The pairs of 64-bit numbers in field 11 of an element's statistics text.

#include <gtest/gtest.h>

#include <string>

#include "model/bundesland.h"
#include "model/klammerfeld.h"
#include "model/le.h"
#include "support/fixture.h"
#include "values/statpaare.h"

namespace {

TEST(StatPaare, TextFormAndBack)
{
    const CStatPaarListe paare = {{5000000000LL, 7}, {-3, 9000000000LL}};
    EXPECT_EQ(StatPaareText(paare), "5000000000:7~-3:9000000000");
    EXPECT_EQ(StatPaareAusText("5000000000:7~-3:9000000000"), paare);
    EXPECT_TRUE(StatPaareAusText("").empty());
    // A part without ':' is a pair with second number 0; empty parts go.
    EXPECT_EQ(StatPaareAusText("4~~6:1"), (CStatPaarListe{{4, 0}, {6, 1}}));
}

class StatPaareElementTest : public SchulTest {};

TEST_F(StatPaareElementTest, Field11OfTheStatisticsTextKeepsTheOtherFields)
{
    CLe& le = *m_Schule.hugo;
    le.m_strFremddaten.clear();
    SetKlammerFeld(le.m_strFremddaten, 2, "zwei");
    WriteStatPaare(le, {{4294967297LL, 12}});
    EXPECT_EQ(GetKlammerFeld(le.m_strFremddaten, 2), "zwei");
    EXPECT_EQ(GetKlammerFeld(le.m_strFremddaten, kStatPaareFeld), "4294967297:12");
    CStatPaarListe gelesen;
    ASSERT_EQ(ReadStatPaare(le, gelesen), 1);
    // The first number stays whole beyond 32 bits.
    EXPECT_EQ(gelesen.front().erstes, 4294967297LL);
    EXPECT_EQ(gelesen.front().zweites, 12);
    WriteStatPaare(le, {});
    EXPECT_EQ(ReadStatPaare(le, gelesen), 0);
    EXPECT_EQ(GetKlammerFeld(le.m_strFremddaten, 2), "zwei");
}

}  // namespace
