#include <gtest/gtest.h>

#include "base/benutzerfarben.h"
#include "base/rechtecktext.h"

namespace {

TEST(BenutzerFarben, TextRoundTripAndShortOrEmptyTexts)
{
    CBenutzerFarben farben{};
    farben[0] = 0x0000FF;
    farben[15] = 0xABCDEF;
    const std::string text = UserColorsToText(farben);
    EXPECT_EQ(text.substr(0, 14), "0000FF,000000,");
    EXPECT_EQ(text.substr(text.size() - 7), ",ABCDEF");

    CBenutzerFarben gelesen{};
    gelesen.fill(7);
    UserColorsFromText(text, gelesen);
    EXPECT_EQ(gelesen, farben);

    // Missing and empty fields give 0; an empty text changes nothing.
    UserColorsFromText("FF,,10", gelesen);
    EXPECT_EQ(gelesen[0], 0xFFu);
    EXPECT_EQ(gelesen[1], 0u);
    EXPECT_EQ(gelesen[2], 0x10u);
    EXPECT_EQ(gelesen[15], 0u);
    gelesen[3] = 5;
    UserColorsFromText("", gelesen);
    EXPECT_EQ(gelesen[3], 5u);
}

TEST(RechteckText, MissingFieldsKeepTheirValues)
{
    EXPECT_EQ(RectText(CRect{-4, 0, 800, 600}), "-4,0,800,600");
    struct Fall {
        const char* text;
        CRect erwartet;
    };
    const Fall faelle[] = {
        {"", {1, 2, 3, 4}},
        {"10,20,30,40", {10, 20, 30, 40}},
        {"10,,30", {10, 2, 30, 4}},
        {"-5", {-5, 2, 3, 4}},
        {"x,7", {1, 7, 3, 4}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        CRect rect{1, 2, 3, 4};
        RectFromText(f.text, rect);
        EXPECT_EQ(rect, f.erwartet);
    }
}

}  // namespace
