// Under a German locale the program still writes and reads numbers with a
// decimal point once Qt has taken the user's locale.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/ui/zahlenformat.h"

namespace {

TEST(ZahlenMitPunkt, NumbersKeepTheirPointUnderAGermanLocale)
{
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    const std::string deutsch = text;
    ZahlenMitPunkt();
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    const std::string nachher = text;
    const double gelesen = std::strtod("2.25", nullptr);
    std::setlocale(LC_ALL, vorher.c_str());
    EXPECT_EQ(deutsch, "1,5") << "the German locale writes a comma";
    EXPECT_EQ(nachher, "1.5");
    EXPECT_EQ(gelesen, 2.25);
}

}  // namespace
