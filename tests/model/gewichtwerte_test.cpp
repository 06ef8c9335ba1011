#include "model/gewichtwerte.h"
#include "model/opteinstellungen.h"

#include <gtest/gtest.h>

#include <string>

TEST(GewichtWerteTest, LevelsLookedUpPerPositionAndOddCharactersCountAsOne) {
    CGewichtWerte w;
    std::string text(CGewichtWerte::kGewichte, '5');
    text[8] = 'x';  // goal 4, criterion A
    text[9] = '0';
    w.AusText(text);
    EXPECT_EQ(w.Ziel(4, 0), 20);
    EXPECT_EQ(w.Ziel(4, 1), 0);
    EXPECT_EQ(w.Ziel(0, 1), 70);
    EXPECT_EQ(w.Ziel(7, 1), 1000);
    EXPECT_EQ(w.Ziel(17, 1), 700);
    // goal 3 A loses goal 5 A: 12 - 12
    EXPECT_EQ(w.Ziel(3, 0), 0);
    // A short text fills the rest with level 1.
    w.AusText("");
    EXPECT_EQ(w.Ziel(18, 1), 6);
}

TEST(GewichtWerteTest, DerivedValuesAndRepeatedApplyGiveTheSameRecord) {
    COptEinstellungen opt;
    opt.m_strGewichte = std::string(CGewichtWerte::kGewichte, '3');
    CGewichtWerte w;
    opt.ApplyGewichtung(w);
    const CGewichtWerte erst = w;
    opt.ApplyGewichtung(w);
    EXPECT_EQ(w.m_aW, erst.m_aW);
    EXPECT_EQ(w.m_aAbgeleitet, erst.m_aAbgeleitet);

    EXPECT_EQ(w.Ziel(3, 0), 3 - 3);               // level 3 of goal 3 A and goal 5 A
    EXPECT_EQ(w.m_aAbgeleitet[0], (12 + 24) / 8);  // (G2B + G2A) / 8
    EXPECT_EQ(w.m_aAbgeleitet[15], 8 * 16);        // 8 x G0B
    EXPECT_EQ(w.m_aAbgeleitet[24], (48 + 48 + 48 + 48) / 4);
    EXPECT_EQ(w.m_aAbgeleitet[34], 0);             // the new G3A / 2
    EXPECT_EQ(w.m_aAbgeleitet[9], 3 * 32 / 4);
    EXPECT_EQ(w.m_aAbgeleitet[45], w.m_aAbgeleitet[9]);
    EXPECT_EQ(w.m_aAbgeleitet[6], 0);              // not set
    EXPECT_EQ(w.m_nOrtGewicht, 32);
    EXPECT_EQ(w.m_nOrtSchritt, 4);
    EXPECT_EQ(w.m_nGKennGewicht, 24);
    EXPECT_EQ(w.m_nGrossKosten, 4000);
}

TEST(GewichtWerteTest, ZeroLevelsLeaveOnlyTheConstants) {
    CGewichtWerte w;
    w.AusText(std::string(CGewichtWerte::kGewichte, '0'));
    for (const int x : w.m_aW) EXPECT_EQ(x, 0);
    for (int n = 0; n < CGewichtWerte::kAbgeleitet; ++n) {
        const int x = w.m_aAbgeleitet[static_cast<std::size_t>(n)];
        const bool konstante = n == 19 || n == 31 || n == 40 || n == 43 || n == 23 || n == 26 || n == 28 ||
                               n == 29 || n == 30 || n == 32 || n == 33 || n == 41 || n == 39 || n == 42 || n == 44;
        if (!konstante) {
            EXPECT_EQ(x, 0) << n;
        }
    }
    EXPECT_EQ(w.m_aAbgeleitet[28], 2000);
}
