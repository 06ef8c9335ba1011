// The values of the HTML settings page: attribute texts without angle
// brackets; navigation and footer written to the profile only when they
// change, the attributes always into the school's Info record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/happ.h"
#include "model/daten.h"
#include "model/infoeinstellungen.h"
#include "settings/stpseite_html.h"
#include "support/anwendung_testplattform.h"
#include "support/testenv.h"

namespace {

TEST(HtmlSeiteTest, AttributesWithAngleBracketsAreInvalid)
{
    struct Fall {
        std::string text;
        bool gueltig;
    };
    const std::vector<Fall> faelle{
        {"", true},
        {"bgcolor=\"#FFFFFF\" class='plan'", true},
        {"<body>", false},
        {"border=1>", false},
        {"a<b", false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(htmlseite::AttributGueltig(f.text), f.gueltig) << f.text;
}

class HtmlSeiteWerteTest : public ::testing::Test {
protected:
    void SetUp() override { m_App.SetupSettingsStores(std::nullopt); }
    void TearDown() override
    {
        TheDaten().m_nHtmlSimpleNav = m_nNav;
        TheDaten().m_nHtmlFooter = m_nFuss;
        TheInfoEinstellungen().m_strBodyAttribute = m_strBody;
        TheInfoEinstellungen().m_strTabellenAttribute = m_strTabelle;
    }
    CHApp m_App{AnwendungTestPlattform(testenv::FreshDir("htmlseite"))};
    std::int32_t m_nNav = TheDaten().m_nHtmlSimpleNav;
    std::int32_t m_nFuss = TheDaten().m_nHtmlFooter;
    std::string m_strBody = TheInfoEinstellungen().m_strBodyAttribute;
    std::string m_strTabelle = TheInfoEinstellungen().m_strTabellenAttribute;
};

TEST_F(HtmlSeiteWerteTest, OnlyChangedNavigationAndFooterReachTheProfile)
{
    TheDaten().m_nHtmlSimpleNav = 1;
    TheDaten().m_nHtmlFooter = 3;
    htmlseite::CHtmlWerte werte = htmlseite::CHtmlWerte::Laden();
    werte.strBody = "bgcolor=white";
    werte.strTabelle = "border=1";
    werte.Speichern();
    EXPECT_EQ(TheInfoEinstellungen().m_strBodyAttribute, "bgcolor=white");
    EXPECT_EQ(TheInfoEinstellungen().m_strTabellenAttribute, "border=1");
    EXPECT_EQ(m_App.GetSettingInt("HTML", "SimpleNav", -1, 1), -1);
    EXPECT_EQ(m_App.GetSettingInt("HTML", "Footer", -1, 1), -1);

    werte.nNavigation = 0;  // both boxes unticked
    werte.nFusszeile = htmlseite::kFussUnterPlan;
    werte.Speichern();
    EXPECT_EQ(TheDaten().m_nHtmlSimpleNav, 0);
    EXPECT_EQ(TheDaten().m_nHtmlFooter, 2);
    EXPECT_EQ(m_App.GetSettingInt("HTML", "SimpleNav", -1, 1), 0);
    EXPECT_EQ(m_App.GetSettingInt("HTML", "Footer", -1, 1), 2);
}

}  // namespace
