// The files of one run: each written file takes its target's place at once
// (the run can read it back), keeps the permissions of the file it
// replaces, and leaves no temporary file; a target that cannot be made
// fails at its own write and stays as it was. The end of the run makes them
// durable.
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
    for (const auto& eintrag : fs::recursive_directory_iterator(ordner))
        namen.push_back(fs::relative(eintrag.path(), ordner).string());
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

TEST_F(DateiStapelTest, EachFileTakesItsPlaceAtOnceAndTheRunEndsDurable)
{
    CDateiStapel stapel;
    ASSERT_TRUE(stapel.Schreiben(m_Ordner / "alt.htm", "neu"));
    EXPECT_EQ(Inhalt(m_Ordner / "alt.htm"), "neu");
    ASSERT_TRUE(stapel.Schreiben(m_Ordner / "K" / "k1.htm", "erste"));
    EXPECT_EQ(Inhalt(m_Ordner / "K" / "k1.htm"), "erste");
    ASSERT_TRUE(stapel.Schreiben(m_Ordner / "K" / "k1.htm", "zweite"));
    EXPECT_EQ(Inhalt(m_Ordner / "K" / "k1.htm"), "zweite");
    EXPECT_EQ(stapel.Anzahl(), 3U);
    EXPECT_EQ(fs::status(m_Ordner / "alt.htm").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Namen(m_Ordner), (std::vector<std::string>{"K", "K/k1.htm", "alt.htm"}));

    std::error_code fehler;
    ASSERT_TRUE(stapel.Abschliessen(fehler)) << fehler.message();
    EXPECT_EQ(stapel.Anzahl(), 0U);
    EXPECT_EQ(Inhalt(m_Ordner / "K" / "k1.htm"), "zweite");
    // An empty run ends at once.
    EXPECT_TRUE(stapel.Abschliessen(fehler));
}

TEST_F(DateiStapelTest, ATargetThatCannotBeMadeFailsAtItsOwnWrite)
{
    // A missing folder, and a folder where the file belongs.
    fs::create_directories(m_Ordner / "seite.htm");
    CDateiStapel stapel;
    EXPECT_FALSE(stapel.Schreiben(m_Ordner / "fehlt" / "x.htm", "seite"));
    EXPECT_FALSE(stapel.Schreiben(m_Ordner / "seite.htm", "seite"));
    EXPECT_TRUE(fs::is_directory(m_Ordner / "seite.htm"));
    // The run goes on with the next file.
    EXPECT_TRUE(stapel.Schreiben(m_Ordner / "K" / "k2.htm", "seite"));
    EXPECT_EQ(stapel.Anzahl(), 1U);
    EXPECT_EQ(Namen(m_Ordner), (std::vector<std::string>{"K", "K/k2.htm", "alt.htm", "seite.htm"}));
    std::error_code fehler;
    EXPECT_TRUE(stapel.Abschliessen(fehler));
}

}  // namespace
