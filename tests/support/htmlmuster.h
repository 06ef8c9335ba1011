#pragma once
// Pages compared byte for byte with pages of our own kept beside the tests
// (a folder "muster"). The start time in a page's title line varies from
// run to run and is compared as "TT.MM.JJ  hh:mm". With the environment
// variable HORIX_MUSTER_SCHREIBEN set the page is written as the new
// pattern instead (to be read through before it is committed).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

inline std::string HtmlOhneZeit(const std::string& html)
{
    static const std::regex zeit("  [0-9]{2}\\.[0-9]{2}\\.[0-9]{2}  [0-9]{2}:[0-9]{2}");
    return std::regex_replace(html, zeit, "  TT.MM.JJ  hh:mm");
}

inline void HtmlMitMusterVergleichen(const std::filesystem::path& muster, const std::string& html)
{
    if (std::getenv("HORIX_MUSTER_SCHREIBEN") != nullptr) {
        std::ofstream(muster, std::ios::binary) << HtmlOhneZeit(html);
        return;
    }
    std::ifstream datei(muster, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    EXPECT_EQ(HtmlOhneZeit(html), inhalt.str()) << muster;
}
