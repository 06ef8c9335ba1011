#include "base/inidatei.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "einstellungstest.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

using einstellungstest::Lesen;
using einstellungstest::Schreiben;

namespace {

class IniDateiTest : public ::testing::Test {
protected:
    fs::path ordner = testenv::FreshDir("inidatei");
    fs::path pfad = ordner / "test.ini";
    CIniDatei ini{pfad};
};

}  // namespace

TEST(ProfileInt, ReadsLikeTheProfileFunctions)
{
    const struct {
        const char* text;
        int wert;
    } faelle[] = {
        {"5", 5},     {"  42", 42}, {"102abc", 102}, {"+7", 7},  {"-3", 0},         {"-0", 0},
        {"abc", 0},   {"", 0},      {"0x10", 0},     {"12 34", 12}, {"2147483647", 2147483647}, {"007", 7},
    };
    for (const auto& fall : faelle) EXPECT_EQ(ProfileIntAusText(fall.text), fall.wert) << '"' << fall.text << '"';
}

TEST_F(IniDateiTest, MissingFileSectionOrKeyGivesTheDefault)
{
    EXPECT_EQ(ini.GetInt("Settings", "LogMode", 17), 17);
    EXPECT_EQ(ini.GetString("Settings", "LogFile", "horix.log"), "horix.log");
    EXPECT_FALSE(fs::exists(pfad));  // reading creates nothing

    Schreiben(pfad, "[A]\r\nk=1\r\n[B]\r\nanders=2\r\n");
    EXPECT_EQ(ini.GetInt("B", "k", -5), -5);  // the key belongs to another section
    EXPECT_EQ(ini.GetInt("C", "k", 9), 9);
    EXPECT_EQ(ini.GetString("B", "k"), "");
    EXPECT_EQ(ini.GetString("B", "k", "vorgabe  "), "vorgabe");  // trailing blanks of the default go
}

TEST_F(IniDateiTest, SectionsAndKeysIgnoreCase)
{
    Schreiben(pfad, "[Settings]\r\nLogMode=3\r\n[Gr\xF6\xDF" "e]\r\n\xC4nderung=ja\r\n");
    EXPECT_EQ(ini.GetInt("settings", "LOGMODE", 0), 3);
    EXPECT_EQ(ini.GetString("GRÖSSE", "x"), "");
    EXPECT_EQ(ini.GetString("GRÖßE", "äNDERUNG"), "ja");

    ASSERT_TRUE(ini.WriteInt("SETTINGS", "logmode", 5));
    EXPECT_EQ(Lesen(pfad), "[Settings]\r\nLogMode=5\r\n[Gr\xF6\xDF" "e]\r\n\xC4nderung=ja\r\n");
}

TEST_F(IniDateiTest, ValuesAreTrimmedAndUnquoted)
{
    Schreiben(pfad,
              "[S]\n"
              "blank =   zwei Worte  \t\n"
              "doppelt=\"  in Anfuehrung \"\n"
              "einfach='x'\n"
              "halb=\"offen\n"
              "gemischt=\"a'\n"
              "leer=\n"
              "zahl = \"12\"\n");
    EXPECT_EQ(ini.GetString("S", "blank"), "zwei Worte");
    EXPECT_EQ(ini.GetString("S", "doppelt"), "  in Anfuehrung ");
    EXPECT_EQ(ini.GetString("S", "einfach"), "x");
    EXPECT_EQ(ini.GetString("S", "halb"), "\"offen");
    EXPECT_EQ(ini.GetString("S", "gemischt"), "\"a'");
    EXPECT_EQ(ini.GetString("S", "leer", "vorgabe"), "");  // present but empty: not the default
    EXPECT_EQ(ini.GetInt("S", "leer", 8), 0);
    EXPECT_EQ(ini.GetInt("S", "zahl", 0), 12);
}

TEST_F(IniDateiTest, WriteCreatesFileSectionAndKey)
{
    ASSERT_TRUE(ini.WriteString("Settings", "Time", "123"));
    EXPECT_EQ(Lesen(pfad), "[Settings]\r\nTime=123\r\n");

    ASSERT_TRUE(ini.WriteInt("Settings", "Neg", -42));
    ASSERT_TRUE(ini.WriteString("INI", "views", "c:\\x\\views.ini"));
    EXPECT_EQ(Lesen(pfad), "[Settings]\r\nTime=123\r\nNeg=-42\r\n[INI]\r\nviews=c:\\x\\views.ini\r\n");
    EXPECT_EQ(ini.GetString("ini", "VIEWS"), "c:\\x\\views.ini");
}

TEST_F(IniDateiTest, WriteKeepsEveryOtherLine)
{
    // LF line ends, a comment, blank lines, an unknown line and a second
    // section of the same name; only the written line changes and every line
    // ends in CR LF afterwards.
    Schreiben(pfad,
              "; Kommentar\n"
              "[A]\n"
              "x = 1\n"
              "irgendwas\n"
              "\n"
              "[B]\n"
              "y=2\n"
              "[a]\n"
              "z=3");
    ASSERT_TRUE(ini.WriteString("a", "neu", "n"));
    ASSERT_TRUE(ini.WriteString("B", "Y", "9"));
    ASSERT_TRUE(ini.WriteString("A", "X", " 7 "));
    EXPECT_EQ(Lesen(pfad),
              "; Kommentar\r\n"
              "[A]\r\n"
              "x= 7 \r\n"
              "irgendwas\r\n"
              "neu=n\r\n"
              "\r\n"
              "[B]\r\n"
              "y=9\r\n"
              "[a]\r\n"
              "z=3\r\n");
    EXPECT_EQ(ini.GetInt("A", "x", 0), 7);
    EXPECT_EQ(ini.GetString("a", "z", "nur im ersten Abschnitt gesucht"), "nur im ersten Abschnitt gesucht");
}

TEST_F(IniDateiTest, CodePage1252OnDisk)
{
    ASSERT_TRUE(ini.WriteString("Maße", "Größe", "Größe €"));
    EXPECT_EQ(Lesen(pfad), "[Ma\xDF" "e]\r\nGr\xF6\xDF" "e=Gr\xF6\xDF" "e \x80\r\n");
    EXPECT_EQ(ini.GetString("MASSE", "Größe", "fehlt"), "fehlt");
    EXPECT_EQ(ini.GetString("maße", "GRÖßE"), "Größe €");

    ASSERT_TRUE(ini.WriteString("Maße", "Stadt", "Łódź"));  // no bytes in 1252 for Ł and ź
    EXPECT_EQ(ini.GetString("Maße", "Stadt"), "?ód?");
}

TEST_F(IniDateiTest, LongValuesAreCutTo4095Characters)
{
    ASSERT_TRUE(ini.WriteString("S", "lang", std::string(5000, 'x')));
    EXPECT_EQ(ini.GetString("S", "lang"), std::string(4095, 'x'));

    std::string umlaute;
    for (int i = 0; i < 4100; ++i) umlaute += "ä";
    ASSERT_TRUE(ini.WriteString("S", "umlaute", umlaute));
    EXPECT_EQ(ini.GetString("S", "umlaute"), umlaute.substr(0, 2 * 4095));
    EXPECT_EQ(ini.GetString("S", "fehlt", umlaute), umlaute.substr(0, 2 * 4095));
}

TEST_F(IniDateiTest, WriteReplacesTheFileWhole)
{
    Schreiben(pfad, "[S]\r\nk=1\r\n");
    ASSERT_EQ(::chmod(pfad.c_str(), 0640), 0);
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(ini.WriteInt("S", "k", i));
    EXPECT_EQ(ini.GetInt("S", "k", -1), 19);
    EXPECT_EQ(fs::status(pfad).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);

    // A folder that does not exist: the write fails and creates nothing.
    const CIniDatei fehlt(ordner / "fehlt" / "x.ini");
    EXPECT_FALSE(fehlt.WriteString("S", "k", "v"));
    EXPECT_FALSE(fs::exists(ordner / "fehlt"));
    EXPECT_FALSE(CIniDatei(fs::path()).WriteString("S", "k", "v"));
}

TEST_F(IniDateiTest, WriteThroughALinkChangesTheLinkedFile)
{
    const fs::path echt = ordner / "echt.ini";
    Schreiben(echt, "[S]\r\nk=1\r\n");
    fs::create_symlink(echt, pfad);
    ASSERT_TRUE(ini.WriteInt("S", "k", 2));
    EXPECT_TRUE(fs::is_symlink(pfad));
    EXPECT_EQ(Lesen(echt), "[S]\r\nk=2\r\n");
}
