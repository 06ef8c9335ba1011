#include "base/urlescape.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

TEST(UrlEscape, EscapesSetAndBytesOutside33To122)
{
    struct Fall {
        std::string_view text;
        std::string_view escaped;
    };
    constexpr Fall kFaelle[] = {
        {"a b/c", "a%20b%2fc"},
        {"", ""},
        {"Abc-09._*'()", "Abc-09._*'()"},
        {"\"<>%\\^[]`+$,@:;/!#?=&", "%22%3c%3e%25%5c%5e%5b%5d%60%2b%24%2c%40%3a%3b%2f%21%23%3f%3d%26"},
        {"{|}~\x7f", "%7b%7c%7d%7e%7f"},
        {"z\tä", "z%09%c3%a4"},
    };
    for (const Fall& fall : kFaelle) EXPECT_EQ(UrlEscape(fall.text), fall.escaped) << fall.text;
    EXPECT_EQ(UrlEscape(std::string_view("\0", 1)), "%00");
}

}  // namespace
