// The weighting sheet's description of the goals: which page sets which
// position, what Light mode hides, the subject page's rule, one level in
// the weight text, and the conversion of the text into the weights.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "model/opteinstellungen.h"
#include "optimiser/gewichtung.h"
#include "optimiser/optimierung.h"

namespace {

TEST(GewichtungTest, EveryGoalButTheLastStandsOnExactlyOnePage)
{
    std::map<int, int> seitenJePosition;
    std::set<int> light;
    for (const SGewichtSeite& seite : GewichtungSeiten()) {
        for (const SGewichtZiel& ziel : seite.ziele) {
            ++seitenJePosition[ziel.position];
            if (ziel.nichtLight) light.insert(ziel.position);
        }
    }
    ASSERT_EQ(seitenJePosition.size(), 37U);
    EXPECT_EQ(seitenJePosition.begin()->first, 0);
    EXPECT_EQ(seitenJePosition.rbegin()->first, 36);  // 37 is set elsewhere
    for (const auto& [position, seiten] : seitenJePosition) EXPECT_EQ(seiten, 1) << position;
    EXPECT_EQ(light, (std::set<int>{9, 11, 12, 15, 19, 26, 28, 29, 30, 31, 32, 36}));

    ASSERT_EQ(GewichtungSeiten().size(), 9U);
    EXPECT_EQ(GewichtungSeiten().front().ziele.front().position, 21);
    EXPECT_EQ(GewichtSeiteHilfe(GewichtungSeiten()[1]), 0x20000 + 4048);  // both teacher pages
    EXPECT_EQ(GewichtungSeiten().back().klasse, "CGewDiagramm");
}

TEST(GewichtungTest, TheSubjectPageNeedsFullModeOrFinland)
{
    const SGewichtSeite& fach = GewichtungSeiten()[3];
    ASSERT_EQ(fach.klasse, "CGewFach");
    EXPECT_TRUE(GewichtSeiteDa(fach, false, "AT"));
    EXPECT_FALSE(GewichtSeiteDa(fach, true, "AT"));
    EXPECT_TRUE(GewichtSeiteDa(fach, true, "FI"));
    EXPECT_TRUE(GewichtSeiteDa(GewichtungSeiten()[4], true, "AT"));
}

TEST(GewichtungTest, OneLevelIsReadAndWrittenInItsPosition)
{
    const std::string text = "07x";
    EXPECT_EQ(GewichtStufe(text, 0), 0);
    EXPECT_EQ(GewichtStufe(text, 1), 7);  // the slider holds it at 5
    EXPECT_EQ(GewichtStufe(text, 2), 0);
    EXPECT_EQ(GewichtStufe(text, 3), 0);  // beyond the text

    std::string kurz = "3";
    SetGewichtStufe(kurz, 3, 4);
    EXPECT_EQ(kurz, "3114");
    SetGewichtStufe(kurz, 0, 9);
    EXPECT_EQ(kurz, "5114");
}

TEST(GewichtungTest, ApplyWeightsConvertsTheSettingsText)
{
    COptEinstellungen& opt = TheOptEinstellungen();
    const COptEinstellungen vorher = opt;
    opt.m_strGewichte = std::string(COptEinstellungen::kKriterien, '1');
    opt.m_strGewichte[8] = '3';
    opt.m_strGewichte[6] = '5';
    opt.m_strGewichte[10] = '?';  // counts as level 1
    COptimierung optimierung;
    optimierung.ApplyWeights();
    EXPECT_EQ(optimierung.m_Gewichte.m_aW[8], 80);
    EXPECT_EQ(optimierung.m_Gewichte.m_aW[10], 1);
    EXPECT_EQ(optimierung.m_Gewichte.m_aW[6], 12 - 1);  // less the weight of position 10
    opt = vorher;
}

}  // namespace
