// The xxlTools export: the file of the fixture school against its golden
// file (the lessons summed per teacher, subject and class group), the
// folder with and without its separator, and a folder that cannot take the
// file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "interfaces/germany/imexxxltools.h"
#include "interfaces/germany/xxltoolstransfer.h"
#include "kursschnittstellen.h"
#include "support/kalenderuhr.h"
#include "support/testenv.h"

namespace {

using XxlToolsTest = KursSchnittstellenTest;

TEST_F(XxlToolsTest, TheExportSumsTheTeachingLoadOfEachTeacher)
{
    XxlToolsUnterrichte();
    const auto ordner = testenv::FreshDir("xxltools_export");
    ASSERT_EQ(XxlToolsExport(ordner.string(), {}, [] { return testenv::Mittag(2024, 9, 2); }), 0);
    EXPECT_EQ(Lesen(ordner / "xxltoolsu.txt"), Golden("xxltools.txt"));
}

TEST_F(XxlToolsTest, AFinalSeparatorOfTheFolderIsDropped)
{
    EXPECT_EQ(XxlToolsDatei("/tmp/aus/"), std::filesystem::path("/tmp/aus/xxltoolsu.txt"));
    EXPECT_EQ(XxlToolsDatei("/tmp/aus"), std::filesystem::path("/tmp/aus/xxltoolsu.txt"));
    EXPECT_EQ(XxlToolsDatei("C:\\aus\\"), std::filesystem::path("C:\\aus") / "xxltoolsu.txt");
}

TEST_F(XxlToolsTest, AFolderThatCannotTakeTheFileShowsItsErrorAndTheFolder)
{
    const auto ordner = testenv::FreshDir("xxltools_fehler") / "fehlt";
    testenv::Meldungen().Clear();
    EXPECT_EQ(XxlToolsExport(ordner.string()), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find(ordner.string()), std::string::npos);
}

}  // namespace
