// The E-Stat data folder from [BW-EStat] datapath and the school number.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/happ.h"
#include "interfaces/estat/estatordner.h"
#include "model/daten.h"
#include "support/anwendung_testplattform.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

TEST(EStatOrdner, DatapathSchoolNumberAndFallbacks)
{
    const fs::path basis = testenv::FreshDir("estatordner");
    const fs::path daten = basis / "daten";
    fs::create_directories(daten);
    fs::create_directories(basis / "Estat");
    struct Fall {
        std::string datapath;
        std::string nummer;
        fs::path erwartet;
    };
    const std::string muster = (basis / "Estat").string() + "\\~u";
    const Fall faelle[] = {
        {muster, "04123", basis / "Estat" / "04123"},
        {muster, "", basis / "Estat" / "test"},
        // A number that would name another folder counts as none.
        {muster, "../04123", basis / "Estat" / "test"},
        {muster, "a/b", basis / "Estat" / "test"},
        {muster, "..", basis / "Estat" / "test"},
        {"", "04123", daten / "estat"},
        // Only one level is created.
        {(basis / "fehlt" / "~u").string(), "04123", daten},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(EStatDatenOrdner(fall.datapath, fall.nummer, daten, basis), fall.erwartet) << fall.datapath;
    }
    EXPECT_TRUE(fs::is_directory(basis / "Estat" / "04123"));
    EXPECT_FALSE(fs::exists(basis / "fehlt"));
}

TEST(EStatOrdner, GetEStatDatenOrdnerReadsTheProfileAndTheSchoolNumber)
{
    const fs::path basis = testenv::FreshDir("estatordner_app");
    CHApp app(AnwendungTestPlattform(basis));
    EXPECT_EQ(GetEStatDatenOrdner(), app.DatenOrdner() / "estat");
    ASSERT_TRUE(app.WriteSettingString("BW-EStat", "datapath", (basis / "s~u").string(), 1));
    TheDaten().m_strSchulNummer = "4711";
    EXPECT_EQ(GetEStatDatenOrdner(), basis / "s4711");
    EXPECT_TRUE(fs::is_directory(basis / "s4711"));
}
