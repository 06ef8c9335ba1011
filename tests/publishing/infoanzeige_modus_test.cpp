// The Info display's watch of the data file: recorded time, reload on a
// changed time, unreadable status, and the time text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "publishing/infoanzeige_modus.h"
#include "support/testenv.h"

namespace {

TEST(InfoModus, ReloadsAtTheFirstCheckAfterTheFileTimeChanged)
{
    CInfoModus modus;
    EXPECT_FALSE(modus.CheckZeit(1000, true));  // recorded
    EXPECT_FALSE(modus.CheckZeit(1000, true));
    EXPECT_FALSE(modus.CheckZeit(0, false));  // unreadable: tried again later
    EXPECT_TRUE(modus.CheckZeit(1200, true));
    // After the reload the check finds the time already seen.
    EXPECT_FALSE(modus.CheckZeit(1200, true));
    // The recorded time keeps its first value: every later change reloads.
    EXPECT_TRUE(modus.CheckZeit(1300, true));
    EXPECT_TRUE(modus.CheckZeit(1000 + 1, true));
}

TEST(InfoModus, ChecksTheFileOnDisk)
{
    const std::filesystem::path ordner = testenv::FreshDir("infomodus");
    const std::filesystem::path datei = ordner / "schule.kvn";
    std::ofstream(datei) << "x";
    CInfoModus modus;
    EXPECT_FALSE(modus.CheckFile(datei));
    EXPECT_FALSE(modus.Zeit().empty());
    std::filesystem::last_write_time(datei, std::filesystem::last_write_time(datei) + std::chrono::hours(1));
    EXPECT_TRUE(modus.CheckFile(datei));
    EXPECT_FALSE(modus.CheckFile(ordner / "fehlt.kvn"));
}

TEST(InfoModus, TimeTextWithoutLeadingZeros)
{
    std::tm teile{};
    teile.tm_year = 2025 - 1900;
    teile.tm_mon = 2;
    teile.tm_mday = 4;
    teile.tm_hour = 7;
    teile.tm_min = 5;
    teile.tm_isdst = -1;
    EXPECT_EQ(CInfoModus::ZeitText(static_cast<std::int64_t>(std::mktime(&teile))), "4.3.2025 7:5");
}

}  // namespace
