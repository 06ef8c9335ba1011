#include "base/landtabelle.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/texttabelle.h"

namespace {

// The German names of the countries and states, installed as the text table
// for the length of a test.
class LandTexte final : public ITextTabelle {
public:
    LandTexte() : m_pVorher(GetTextTabelle())
    {
        const std::pair<int, const char*> kTexte[] = {
            {5001, "Andere"},           {5011, "Deutschland"},       {5012, "Baden-Württemberg"},
            {5013, "Bayern"},           {5019, "Mecklenburg-Vorp."}, {5022, "Niedersachsen"},
            {5029, "Thüringen"},        {5031, "Frankreich"},        {5041, "Österreich"},
            {5042, "Burgenland"},       {5049, "Vorarlberg"},        {5052, "Wien"},
            {5271, "Polen"},            {5501, "Andalusien"},        {5509, "Katalonien"},
            {5511, "València"},         {5519, "Ceuta und Melilla"},
        };
        for (const auto& [key, text] : kTexte) m_Texte[key] = text;
        SetTextTabelle(this);
    }
    ~LandTexte() override { SetTextTabelle(m_pVorher); }
    LandTexte(const LandTexte&) = delete;
    LandTexte& operator=(const LandTexte&) = delete;

    std::string GetText(int nr, int zeile) override
    {
        if (nr < 0) {
            zeile = -nr % 100;
            nr = -nr / 100;
        }
        const auto it = m_Texte.find(nr * 10 + (zeile == 0 ? 1 : zeile));
        m_bGefunden = it != m_Texte.end();
        return m_bGefunden ? it->second : std::to_string(nr);
    }
    [[nodiscard]] bool IsGefunden() const override { return m_bGefunden; }

private:
    ITextTabelle* m_pVorher;
    std::map<int, std::string> m_Texte;
    bool m_bGefunden = false;
};

TEST(LandTabelle, GetLandNameMatchesCodeExactly)
{
    const LandTexte texte;
    EXPECT_EQ(GetLandName("DE"), "Deutschland");
    EXPECT_EQ(GetLandName("  "), "Andere");
    EXPECT_EQ(GetLandName("AT"), "Österreich");
    EXPECT_EQ(GetLandName("PL"), "Polen");
    for (const std::string_view unbekannt : {"de", "XX", "", " ", "D", "DE ", "DEU"}) {
        EXPECT_EQ(GetLandName(unbekannt), "") << "\"" << unbekannt << "\"";
    }
}

TEST(LandTabelle, TablesHoldTheirRecords)
{
    ASSERT_NE(GetLandEntry(25), nullptr);
    EXPECT_EQ(GetLandEntry(25)->code, "PL");
    EXPECT_EQ(GetLandEntry(25)->textNr, 527);
    EXPECT_EQ(GetLandEntry(0)->code, "  ");
    ASSERT_NE(GetStateEntry(42), nullptr);
    EXPECT_EQ(GetStateEntry(42)->code, "CEME");
    EXPECT_EQ(GetStateEntry(42)->textRef, -55109);
    EXPECT_EQ(GetStateEntry(8)->textRef, -50502);
    for (const int index : {-1, 26}) EXPECT_EQ(GetLandEntry(index), nullptr) << index;
    for (const int index : {-1, 43}) EXPECT_EQ(GetStateEntry(index), nullptr) << index;
}

TEST(LandTabelle, CountryChoiceListsAllInTableOrder)
{
    const LandTexte texte;
    const std::vector<LandChoiceItem> items = LandChoiceItems();
    ASSERT_EQ(items.size(), 26u);
    for (int i = 0; i < 26; ++i) EXPECT_EQ(items[static_cast<std::size_t>(i)].index, i);
    EXPECT_EQ(items[0].text, "Andere");
    EXPECT_EQ(items[2].text, "Deutschland");
    EXPECT_EQ(items[3].text, "Frankreich");
    EXPECT_EQ(items[25].text, "Polen");
}

TEST(LandTabelle, StateChoiceListsTheCountrysRange)
{
    const LandTexte texte;
    struct Fall {
        int land;
        int erster;
        int letzter;
        std::string_view ersterName;
        std::string_view letzterName;
    };
    constexpr Fall kFaelle[] = {
        {1, 0, 8, "Burgenland", "Wien"},
        {2, 9, 24, "Baden-Württemberg", "Thüringen"},
        {16, 25, 42, "Andalusien", "Ceuta und Melilla"},
    };
    for (const Fall& fall : kFaelle) {
        const std::vector<LandChoiceItem> items = StateChoiceItems(fall.land);
        ASSERT_EQ(items.size(), static_cast<std::size_t>(fall.letzter - fall.erster + 1)) << fall.land;
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].index, fall.erster + static_cast<int>(i));
        }
        EXPECT_EQ(items.front().text, fall.ersterName);
        EXPECT_EQ(items.back().text, fall.letzterName);
    }
    const std::vector<LandChoiceItem> deutschland = StateChoiceItems(2);
    EXPECT_EQ(deutschland[1].text, "Bayern");
    EXPECT_EQ(deutschland[7].text, "Mecklenburg-Vorp.");
    EXPECT_EQ(deutschland[8].text, "Niedersachsen");
    const std::vector<LandChoiceItem> spanien = StateChoiceItems(16);
    EXPECT_EQ(spanien[8].text, "Katalonien");
    EXPECT_EQ(spanien[9].text, "València");
    EXPECT_EQ(StateName(*GetStateEntry(7)), "Vorarlberg");

    for (const int land : {0, 3, 25, -1, 26}) EXPECT_TRUE(StateChoiceItems(land).empty()) << land;
}

}  // namespace
