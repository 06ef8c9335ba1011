// The colours of the substitution kinds travel with the data file: stored
// as "0v" records in the window section, read back by the next opening, and
// a file without them shows no colours.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "document/hdoc.h"
#include "substitution/vertretungsdatei.h"
#include "substitution/vtranzeige_farben.h"
#include "support/testenv.h"

namespace {

std::string VtrFarbenDateiText(const std::filesystem::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

TEST(VtrFarbenDateiTest, ColoursAreStoredReadBackAndResetByAFileWithoutThem)
{
    VertretungsDateiAnmelden();
    const std::filesystem::path datei = testenv::FreshDir("vtrfarben") / "farben.kvn";
    {
        CHDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(testenv::DemoKopie()));
        TheVtrAnzeige().m_aFarben[0].crText = 0x0000FF;          // "Neue Vertretung" in red
        TheVtrAnzeige().m_aFarben[6].crHintergrund = 0x010101;   // "Entfall" on black
        ASSERT_TRUE(doc.OnSaveDocument(datei));
        doc.OnCloseDocument();
    }
    const std::string text = VtrFarbenDateiText(datei);
    EXPECT_NE(text.find("\r\n0v          14,0000FF,000000\r\n0v          6,000000,010101\r\n"), std::string::npos);

    TheVtrAnzeige().m_aFarben = vtranzeige::Standard();
    {
        CHDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(datei));
        EXPECT_EQ(TheVtrAnzeige().m_aFarben[0], (VtrFarbe{14, 0x0000FF, 0}));
        EXPECT_EQ(TheVtrAnzeige().m_aFarben[6], (VtrFarbe{6, 0, 0x010101}));
        doc.OnCloseDocument();
    }
    {
        CHDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(testenv::DemoKopie()));
        EXPECT_EQ(TheVtrAnzeige().m_aFarben, vtranzeige::Standard());
        doc.OnCloseDocument();
    }
}

}  // namespace
