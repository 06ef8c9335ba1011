#include <gtest/gtest.h>

#include <string>

#include "base/minutentext.h"
#include "base/zellwert.h"

namespace {

TEST(MinutenTextTest, DurationTexts)
{
    struct Fall {
        int minuten;
        const char* punkt;
        const char* doppelpunkt;
    };
    const Fall faelle[] = {
        {0, "", "0:0"}, {-90, "-1.30", "-1:30"}, {605, "10.05", "10:5"}, {65, "1.05", "1:5"}, {-5, "-0.05", "-0:5"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.minuten);
        EXPECT_EQ(MinutesToText(f.minuten), f.punkt);
        EXPECT_EQ(MinutesToText16(static_cast<std::int16_t>(f.minuten)), f.punkt);
        EXPECT_EQ(MinutesColonText(f.minuten), f.doppelpunkt);
    }
    CZellWert zelle;
    CellMinutesText(zelle, 605, false);
    EXPECT_EQ(zelle.m_strText, "10.05");
    CellMinutesText(zelle, 605, true);
    EXPECT_EQ(zelle.m_strText, "");
}

TEST(MinutenTextTest, MinutenAlsZeitPadsAndKeepsHoursBeyondADay)
{
    struct Fall {
        int minuten;
        const char* text;
    };
    // The rest keeps the sign of the minutes, as the division leaves it.
    const Fall faelle[] = {{0, "00:00"},   {59, "00:59"},    {60, "01:00"}, {605, "10:05"},
                           {1500, "25:00"}, {6000, "100:00"}, {-90, "-1:-30"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.minuten);
        EXPECT_EQ(MinutenAlsZeit(f.minuten), f.text);
    }
}

TEST(MinutenTextTest, ParseTimeTextSplitsAndLimits)
{
    struct Fall {
        const char* text;
        int flags;
        int stunden;
        int minuten;
    };
    const Fall faelle[] = {
        {"8:45", 0, 8, 45},  {"25.70", 0, 24, 59}, {"9", 0, 9, 0},      {"30", 1, 30, 0},
        {"7.5:10", 0, 7, 59}, {"-3.20", 0, 0, 20},  {"", 0, 0, 0},       {"12:", 0, 12, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        int stunden = -1;
        int minuten = -1;
        ParseTimeText(f.text, stunden, minuten, f.flags);
        EXPECT_EQ(stunden, f.stunden);
        EXPECT_EQ(minuten, f.minuten);
    }
    EXPECT_EQ(TimeTextToMinutes("8:45"), 525);
    EXPECT_EQ(TimeTextToMinutes("100.00", kZeitOhneStundenGrenze), 6000);
    EXPECT_EQ(TimeTextToMinutes16("1.30"), 90);
}

TEST(MinutenTextTest, ParseTimeCellKeepsTheValueForAnEmptyText)
{
    std::int16_t minuten = 77;
    EXPECT_EQ(ParseTimeCell(" \t ", minuten), 1);
    EXPECT_EQ(minuten, 77);
    EXPECT_EQ(ParseTimeCell("1:15  ", minuten), 0);
    EXPECT_EQ(minuten, 75);

    int lang = 0;
    EXPECT_EQ(ParseTimeCell("30.00", lang, kZeitOhneStundenGrenze), 0);
    EXPECT_EQ(lang, 1800);
}

TEST(MinutenTextTest, ParseMinutesTextReadsHoursThenMinutes)
{
    struct Fall {
        const char* text;
        int ergebnis;
        int minuten;  // stored value, -1 when left unchanged
    };
    const Fall faelle[] = {
        {"0.30", 0, -1},  {"1.30", 1, 90}, {"8", 1, 480},   {"24.00", 1, 1440}, {"25", 0, -1},
        {"1.60", 0, -1},  {"1.5", 1, 65},  {"", 1, 0},      {"8h 15m", 1, 495}, {"99999999999", 0, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        int minuten = -1;
        EXPECT_EQ(ParseMinutesText(f.text, minuten), f.ergebnis);
        EXPECT_EQ(minuten, f.minuten);
    }
}

}  // namespace
