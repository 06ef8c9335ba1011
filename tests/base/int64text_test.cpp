// The texts of 64-bit numbers the statistics keys and pairs use.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "base/int64text.h"

namespace {

TEST(Int64Text, ReadsSignAndDigitsUpToTheFirstOtherCharacter)
{
    struct Fall {
        const char* text;
        std::int64_t wert;
    };
    const Fall faelle[] = {
        {"", 0},
        {"  -12abc", -12},
        {"+7", 7},
        {"\t42 17", 42},
        {"abc", 0},
        {"-", 0},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"5000000000", 5000000000LL},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(StrToInt64(fall.text), fall.wert) << fall.text;
    // One past the largest value wraps.
    EXPECT_EQ(StrToInt64("9223372036854775808"), std::numeric_limits<std::int64_t>::min());
}

TEST(Int64Text, WritesPlainDecimalDigits)
{
    EXPECT_EQ(Int64ToStr(123), "123");
    EXPECT_EQ(Int64ToStr(-5000000000LL), "-5000000000");
    EXPECT_EQ(StrToInt64(Int64ToStr(std::numeric_limits<std::int64_t>::min())),
              std::numeric_limits<std::int64_t>::min());
}

}  // namespace
