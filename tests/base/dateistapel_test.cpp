// The files of one run: each written file stays a temporary file beside its
// target until the run ends; then every target holds the last content written
// for it, keeps its permissions, and no temporary file is left. A run that
// ends without that leaves the old files as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/dateistapel.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

std::string Inhalt(const fs::path& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// The names in the folder and its subfolders, sorted.
std::vector<std::string> Namen(const fs::path& ordner)
{
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::recursive_directory_iterator(ordner)) namen.push_back(fs::relative(eintrag.path(), ordner).string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

class DateiStapelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Ordner = testenv::FreshDir("dateistapel");
        fs::create_directories(m_Ordner / "K");
        std::ofstream(m_Ordner / "alt.htm", std::ios::binary) << "alt";
        fs::permissions(m_Ordner / "alt.htm", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    fs::path m_Ordner;
};

TEST_F(DateiStapelTest, PagesTakeTheirPlaceOnlyWhenTheRunEnds)
{
    CDateiStapel stapel;
    ASSERT_TRUE(stapel.Schreiben(m_Ordner / "alt.htm", "neu"));
    ASSERT_TRUE(stapel.Schreiben(m_Ordner / "K" / "k1.htm", "erste"));
    ASSERT_TRUE(stapel.Schreiben(m_Ordner / "K" / "k1.htm", "zweite"));
    EXPECT_EQ(stapel.Anzahl(), 2U);
    EXPECT_EQ(Inhalt(m_Ordner / "alt.htm"), "alt");
    EXPECT_FALSE(fs::exists(m_Ordner / "K" / "k1.htm"));

    std::error_code fehler;
    ASSERT_TRUE(stapel.Abschliessen(fehler)) << fehler.message();
    EXPECT_EQ(Inhalt(m_Ordner / "alt.htm"), "neu");
    EXPECT_EQ(Inhalt(m_Ordner / "K" / "k1.htm"), "zweite");
    EXPECT_EQ(fs::status(m_Ordner / "alt.htm").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Namen(m_Ordner), (std::vector<std::string>{"K", "K/k1.htm", "alt.htm"}));
    EXPECT_EQ(stapel.Anzahl(), 0U);
}

TEST_F(DateiStapelTest, ARunThatDoesNotEndLeavesTheOldFilesAndNoTemporaryOne)
{
    {
        CDateiStapel stapel;
        ASSERT_TRUE(stapel.Schreiben(m_Ordner / "alt.htm", "neu"));
        ASSERT_TRUE(stapel.Schreiben(m_Ordner / "K" / "k1.htm", "seite"));
    }
    EXPECT_EQ(Inhalt(m_Ordner / "alt.htm"), "alt");
    EXPECT_EQ(Namen(m_Ordner), (std::vector<std::string>{"K", "alt.htm"}));
    // A target in a folder that is missing is refused at once.
    CDateiStapel stapel;
    EXPECT_FALSE(stapel.Schreiben(m_Ordner / "fehlt" / "x.htm", "seite"));
    std::error_code fehler;
    EXPECT_TRUE(stapel.Abschliessen(fehler));
}

}  // namespace
