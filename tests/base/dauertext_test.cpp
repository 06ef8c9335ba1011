#include <gtest/gtest.h>

#include "base/dauertext.h"

TEST(DauerText, HoursMinutesSecondsOrMilliseconds)
{
    struct Fall {
        long long ms;
        int flags;
        const char* text;
    };
    const Fall faelle[] = {
        {3723000, 0, "1.02.03"}, {65000, 0, "01.05"}, {5000, 0, "05"},   {0, 0, "00"},
        {5250, kDauerMillisekunden, "5.250"},  {61042, kDauerMillisekunden, "61.042"},
        {36000000, 0, "10.00.00"},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(DauerText(fall.ms, fall.flags), fall.text) << fall.ms;
}
