// Reading a monitor page template: head and end around the "@@SUBST" line,
// the generator, maker and refresh lines, the "Powered by" line and the
// refusals.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "../base/einstellungstest.h"
#include "base/happ.h"
#include "model/infoeinstellungen.h"
#include "publishing/htmlvorlage.h"
#include "support/testenv.h"

namespace {

class HtmlVorlageTest : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove(datei); }

    int Lesen(const std::string& text)
    {
        std::ofstream(datei, std::ios::binary) << text;
        return vorlage.ReadTemplate(datei.string());
    }

    CHtmlVorlage vorlage;
    std::filesystem::path datei =
        std::filesystem::temp_directory_path() / ("horix_vorlage_" + std::to_string(::getpid()) + ".thtm");
};

TEST_F(HtmlVorlageTest, HeadAndEndAroundThePlaceholder)
{
    CInfoMonitorSettings monitor;
    monitor.m_nRefresh = 7;
    vorlage.SetMonitor(&monitor);
    ASSERT_EQ(Lesen("<html><head><title><LIN=6030></title></head>\r\n<body>\n@@SUBST rest\n</body></html>\n"), 0);
    const std::string erwartet =
        "<html><head><title>Klassen</title><meta name=\"generator\" content=\"kv-Horix 2007\">\n"
        "<meta name=\"company\" content=\"Horix Software, Schulstrasse 1, Wien\">\n"
        "\n<meta http-equiv=\"refresh\" content=\"7; URL=subst_000.htm\">\n</head>\n<body>\n";
    EXPECT_EQ(vorlage.m_strKopf, erwartet);
    EXPECT_EQ(vorlage.m_strKopf.substr(static_cast<std::size_t>(vorlage.m_nNummerPos), 3), "000");
    EXPECT_EQ(vorlage.m_strEnde,
              "<p><center><font face=\"Arial\" size=\"2\">Powered by kv-Horix, <a href=\"https://www.horix.example\" "
              "target=\"_blank\">www.horix.example</a></font></center>\n</body></html>\n");
    std::string kopf;
    ASSERT_TRUE(vorlage.KopfMitNummer(12, kopf));
    EXPECT_NE(kopf.find("URL=subst_012.htm\""), std::string::npos);
}

TEST_F(HtmlVorlageTest, WithoutPoweredByTheBodyLineStays)
{
    CHApp app(einstellungstest::Plattform(testenv::FreshDir("vorlagepowered")));
    app.SetupSettingsStores(std::nullopt);
    app.WriteSettingInt("Info", "poweredby", 0, 1);
    ASSERT_EQ(Lesen("</head>\n@@SUBST\n</body>\n"), 0);
    EXPECT_EQ(vorlage.m_strEnde, "</body>\n");
}

TEST_F(HtmlVorlageTest, TemplatesThatCannotServeAreRefused)
{
    struct Fall {
        const char* text;
        int ergebnis;
    } faelle[] = {
        {"", CHtmlVorlage::kVorlageFormat},
        {"</head>\n<body>\n</body>\n", CHtmlVorlage::kVorlageFormat},
        {"</head>\n@@SUBST\n@@SUBST\n", CHtmlVorlage::kVorlageFormat},
        // No page could turn to the next one.
        {"<head></HEAD>\n@@SUBST\n", CHtmlVorlage::kVorlageFormat},
        {"</head>\n@@SUBSTANZ\n", 0},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(Lesen(fall.text), fall.ergebnis) << fall.text;
    std::filesystem::remove(datei);
    EXPECT_EQ(vorlage.ReadTemplate(datei.string()), CHtmlVorlage::kVorlageFehlt);
}

}  // namespace
