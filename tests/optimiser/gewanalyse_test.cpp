// The weighting analysis: level counts, each warning's condition and rows,
// the shared capacity entry, and the chart's scale.
#include <gtest/gtest.h>

#include <string>

#include "model/kla.h"
#include "model/raum.h"
#include "model/unt.h"
#include "optimiser/gewanalyse.h"
#include "base/texttabelle.h"
#include "optimiser/teamschule.h"

namespace {

// A weight text of 38 positions at `stufe`, with the positions given set.
std::string Gewichte(char stufe, std::initializer_list<std::pair<int, char>> gesetzt = {})
{
    std::string text(38, stufe);
    for (const auto& [position, zeichen] : gesetzt) text[static_cast<std::size_t>(position)] = zeichen;
    return text;
}

std::vector<std::string> Texte(int hinweise, const CGewStufen& stufen)
{
    std::vector<std::string> texte;
    for (const CGewHinweisZeile& zeile : GewHinweisZeilen(hinweise, stufen)) texte.push_back(zeile.m_strNr + ":" + zeile.m_strText);
    return texte;
}

// The school of the team tests: rooms with capacity and classes with
// students are added where a case needs them.
using GewAnalyseTest = TeamSchuleTest;

TEST_F(GewAnalyseTest, AllAtLevelOneGiveTheFirstWarningOnlyAndScaleForty)
{
    m_pKla->m_nMaennlich = 10;
    const std::string text = Gewichte('1', {{37, '5'}});
    const CGewStufen stufen = GewStufenZaehlen(text);
    EXPECT_EQ(stufen, (CGewStufen{0, 37, 0, 0, 0, 0}));
    EXPECT_EQ(GewSkala(stufen), 40);
    const int hinweise = GewAnalyse(stufen, text);
    EXPECT_EQ(hinweise, gewanalyse::kUnwichtig);
    const std::vector<std::string> texte = Texte(hinweise, stufen);
    ASSERT_EQ(texte.size(), 3U);
    EXPECT_EQ(texte[0], "1:Mehr als die Hälfte der Gewichte haben den Wert 0 oder 1.");
    EXPECT_EQ(texte[1].substr(0, 1), ":");
    // A damaged character counts as level 1.
    EXPECT_EQ(GewStufenZaehlen(Gewichte('3', {{2, 'x'}}))[1], 1);
}

TEST_F(GewAnalyseTest, WarningsByCondition)
{
    auto* raum = static_cast<CRaum*>(fixture::NeuesElement('R', "R1"));
    struct Fall {
        const char* name;
        std::string text;
        int erwartet;
    };
    const Fall faelle[] = {
        {"three at level 5", Gewichte('3', {{1, '5'}, {2, '5'}, {3, '5'}}), 0},
        {"four at level 5", Gewichte('3', {{1, '5'}, {2, '5'}, {3, '5'}, {4, '5'}}), gewanalyse::kMaximal},
        {"double errors", Gewichte('3', {{34, '5'}}), gewanalyse::kDoppelFehler},
        {"double errors at 4", Gewichte('3', {{34, '4'}}), 0},
        {"room at 4, no room of importance 4", Gewichte('3', {{0, '4'}}), 0},
        {"capacity at 4", Gewichte('3', {{19, '4'}}), gewanalyse::kOhneKapazitaet | gewanalyse::kOhneSchueler},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(GewAnalyse(GewStufenZaehlen(fall.text), fall.text), fall.erwartet) << fall.name;
    }
    // Four at level 5: the count stands in the text.
    const std::string vier = Gewichte('3', {{1, '5'}, {2, '5'}, {3, '5'}, {4, '5'}});
    EXPECT_EQ(Texte(gewanalyse::kMaximal, GewStufenZaehlen(vier)).front(), "1:Es sind 4 Gewichte auf den Maximalwert gestellt");

    // The 'D' warning comes only with the double-error one.
    Unt(1).m_nFlags |= CUnt::kDoppelStrikt;
    EXPECT_EQ(GewAnalyse(GewStufenZaehlen(Gewichte('3')), Gewichte('3')), 0);
    const std::string doppel = Gewichte('3', {{34, '5'}});
    EXPECT_EQ(GewAnalyse(GewStufenZaehlen(doppel), doppel), gewanalyse::kDoppelFehler | gewanalyse::kDoppelStrikt);

    raum->m_nGewicht = 4;
    const std::string raumText = Gewichte('3', {{0, '5'}});
    EXPECT_EQ(GewAnalyse(GewStufenZaehlen(raumText), raumText), gewanalyse::kRaumWichtig);

    // Capacity and students given: no capacity warning.
    raum->m_nKapazitaet = 30;
    m_pKla->m_nWeiblich = 12;
    const std::string kapazitaet = Gewichte('3', {{19, '5'}});
    EXPECT_EQ(GewAnalyse(GewStufenZaehlen(kapazitaet), kapazitaet), 0);
}

TEST_F(GewAnalyseTest, MissingCapacitiesAndStudentsShareOneEntryAndNumbersRunOn)
{
    const int hinweise = gewanalyse::kUnwichtig | gewanalyse::kOhneKapazitaet | gewanalyse::kOhneSchueler;
    const std::vector<std::string> texte = Texte(hinweise, CGewStufen{20, 17, 0, 0, 0, 0});
    ASSERT_EQ(texte.size(), 6U);
    EXPECT_EQ(texte[3].substr(0, 2), "2:");
    EXPECT_EQ(texte[4], ":" + LinguaText(12852, 2));
    EXPECT_EQ(texte[5], ":" + LinguaText(12852, 3));
    EXPECT_TRUE(Texte(0, CGewStufen{}).empty());
    EXPECT_EQ(Texte(gewanalyse::kOhneSchueler, CGewStufen{}).size(), 2U);
}

TEST(GewSkalaTest, ScaleIsAMultipleOfFiveAndBarsAreAtLeastOnePixel)
{
    EXPECT_EQ(GewSkala(CGewStufen{0, 5, 0, 0, 0, 0}), 5);
    EXPECT_EQ(GewSkala(CGewStufen{0, 6, 0, 0, 0, 0}), 10);
    EXPECT_EQ(GewSkala(CGewStufen{7, 10, 20, 0, 0, 0}), 20);
    EXPECT_EQ(GewBalkenHoehe(0, 200, 20), 1);
    EXPECT_EQ(GewBalkenHoehe(10, 200, 20), 100);
    EXPECT_EQ(GewBalkenHoehe(37, 170, 40), 157);
}

}  // namespace
