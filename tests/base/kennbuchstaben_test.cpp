#include <gtest/gtest.h>

#include <string>

#include "base/kennbuchstaben.h"

namespace {

TEST(KennbuchstabenTest, NationalUpperCase)
{
    EXPECT_EQ(MakeUpperNational("abz AZ 09 äöüé ß ÿ ð ÷ ý"), "ABZ AZ 09 ÄÖÜÉ ß ÿ ð ÷ Ý");
    EXPECT_EQ(UpperCharNational(U'à'), U'À');
    EXPECT_EQ(UpperCharNational(U'ø'), U'Ø');
    EXPECT_EQ(UpperCharNational(U'þ'), U'þ');
}

TEST(KennbuchstabenTest, FlagLetters)
{
    EXPECT_TRUE(HasFlagLetter("XF", 'F'));
    EXPECT_TRUE(HasFlagLetter("ab", 'x', 'b'));
    EXPECT_FALSE(HasFlagLetter("a b", 'x'));
    EXPECT_FALSE(HasFlagLetter("", 'F'));

    std::string text;
    AppendFlagLetter(text, 'B', true);
    AppendFlagLetter(text, 'S', false);
    AppendFlagLetter(text, 'U', true);
    EXPECT_EQ(text, "BU");
}

TEST(KennbuchstabenTest, CharText)
{
    EXPECT_EQ(CharText(U'Ä'), "Ä");
    EXPECT_EQ(CharText(U'\t'), "");
    EXPECT_EQ(CharText(U' '), " ");
    EXPECT_EQ(CharText(U' ', kOhneLeerzeichen), "");
    EXPECT_EQ(CharText(U'!', kOhneLeerzeichen), "!");
    EXPECT_EQ(CharText(static_cast<char32_t>(0xD800)), "");
}

TEST(KennbuchstabenTest, MatchWildcard)
{
    struct Fall {
        const char* a;
        const char* b;
        bool passt;
    };
    const Fall faelle[] = {
        {"AB*", "ABCD", true}, {"AB", "ABC", false}, {"A?C", "ABC", true}, {"ABC", "A?C", true},
        {"ABD", "ABC", false}, {"", "", true},       {"*", "", true},      {"AB", "AB*", true},
        {"ä?", "äx", true},    {"?", "ä", true},     {"ab", "AB", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.a) + " / " + f.b);
        EXPECT_EQ(MatchWildcard(f.a, f.b), f.passt);
    }
}

}  // namespace
