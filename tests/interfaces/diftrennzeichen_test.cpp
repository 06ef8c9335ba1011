#include "interfaces/diftrennzeichen.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/happ.h"

TEST(DifTrennzeichen, StoredTextsReadByTheirRules)
{
    struct SFall {
        const char* trenner;
        const char* begrenzer;
        char erwTrenner;
        char erwBegrenzer;
    };
    for (const SFall& fall : {SFall{",", "\"", ',', '"'}, SFall{";", "'", ';', '\''}, SFall{"\\t", "", '\t', '"'},
                              SFall{"\\T", "\"", '\t', '"'}, SFall{"\\\\", "\"", '\\', '"'}, SFall{"\\x", "\"", ',', '"'},
                              SFall{"", "", ',', '"'}, SFall{"|x", "#y", '|', '#'}}) {
        SCOPED_TRACE(fall.trenner);
        const SDifTrennzeichen paar = DifTrennzeichenAusText(fall.trenner, fall.begrenzer);
        EXPECT_EQ(paar.trenner, fall.erwTrenner);
        EXPECT_EQ(paar.begrenzer, fall.erwBegrenzer);
    }
}

TEST(DifTrennzeichen, EveryChoiceComesBackFromTheProfile)
{
    CHApp app;
    app.SetupSettingsStores(std::nullopt);
    for (const char trenner : {',', ';', '\t', ' ', '\\'}) {
        SCOPED_TRACE(static_cast<int>(trenner));
        WriteDifTrennzeichen(trenner, '\'');
        const SDifTrennzeichen paar = ReadDifTrennzeichen();
        EXPECT_EQ(paar.trenner, trenner);
        EXPECT_EQ(paar.begrenzer, '\'');
    }
    WriteDifTrennzeichen(',', '"');
    EXPECT_EQ(ReadDifTrennzeichen().begrenzer, '"');
}
