#include <gtest/gtest.h>

#include "base/postext.h"
#include "base/zeichenmittel.h"
#include "support/schrift_testkontext.h"

namespace {

// Line height 30 (size 90 / 3) gives w2 = 4; the test context's descent is 5.
TEST(PosText, BackgroundIsRaisedByDescentAndW2AndOnlyWithTheOption)
{
    CZeichenMittel mittel;
    CTestSchriftKontext kontext;
    mittel.Init(kontext);
    ASSERT_EQ(mittel.W2(), 4);

    CPosTextListe liste;
    CSchrift schrift;
    schrift.m_nGroesse = 90;
    liste.Add(CPosText(schrift, {10, -100, 200, -130}, "erste", 0));
    CSchrift farbig = schrift;
    farbig.SetFlag(CSchrift::kFarbe, true);
    farbig.m_HintergrundFarbe = 0x00ff00;
    liste.Add(CPosText(farbig, {10, -200, 200, -230}, "zweite", 0));

    liste.DrawAll(kontext, CPosText::kHintergrund);
    // The coloured font fills its own background (DrawText), not the white one.
    ASSERT_EQ(kontext.fuellungen.size(), 2u);
    EXPECT_EQ(kontext.fuellungen[0], (CRect{10, -100 + 5 + 4, 200, -130 + 5}));
    EXPECT_EQ(kontext.fuellungen[1], (CRect{10, -200, 200, -230}));
    ASSERT_EQ(kontext.texte.size(), 2u);
    EXPECT_EQ(kontext.texte[0].text, "erste");
    EXPECT_EQ(kontext.texte[1].text, "zweite");

    kontext.fuellungen.clear();
    CPosTextListe ohneFarbe;
    ohneFarbe.Add(CPosText(schrift, {0, 0, 100, -30}, "x", 0));
    ohneFarbe.DrawAll(kontext, 0);
    EXPECT_TRUE(kontext.fuellungen.empty());
}

TEST(PosText, ItemDrawsWithItsOwnOptions)
{
    CZeichenMittel mittel;
    CTestSchriftKontext kontext;
    mittel.Init(kontext);
    CPosText text;
    EXPECT_TRUE(text.m_strText.empty());
    EXPECT_EQ(text.m_Rechteck, CRect{});
    text.m_Rechteck = {0, 0, 100, -30};
    text.m_strText = "abc";
    text.m_nOptionen = CSchrift::kDtRechts;
    text.Draw(kontext, 0);
    ASSERT_EQ(kontext.texte.size(), 1u);
    EXPECT_EQ(kontext.texte[0].bezug.x, 100 - 1 - 30);
}

}  // namespace
