#include "base/codepage.h"

#include <gtest/gtest.h>

#include <string>

#include "base/utf8.h"

namespace {

struct Fall {
    Codepage cp;
    std::string utf8;
    std::string bytes;
};

// Letters of both code pages, each way.
const Fall kFaelle[] = {
    {Codepage::Cp1252, "Größe", "Gr\xF6\xDF" "e"},
    {Codepage::Cp1252, "ÄÖÜäöüß", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF"},
    {Codepage::Cp1252, "€ Œ š Ÿ é", "\x80 \x8C \x9A \x9F \xE9"},
    {Codepage::Cp1250, "Łódź", "\xA3\xF3" "d\x9F"},
    {Codepage::Cp1250, "Šťastný čáp řeže", "\x8A\x9D" "astn\xFD \xE8\xE1p \xF8" "e\x9E" "e"},
    {Codepage::Cp1250, "€ Ő ű", "\x80 \xD5 \xFB"},
    {Codepage::Cp1252, "plain ASCII = 1;", "plain ASCII = 1;"},
    // ISO-8859-2 puts Š, ť and ź elsewhere than 1250 and has no euro sign.
    {Codepage::Iso8859_2, "Šťastný čáp Łódź", "\xA9\xBB" "astn\xFD \xE8\xE1p \xA3\xF3" "d\xBC"},
};

}  // namespace

TEST(Codepage, LettersBothWays)
{
    for (const Fall& fall : kFaelle) {
        EXPECT_EQ(Utf8ToCodepage(fall.utf8, fall.cp), fall.bytes) << fall.utf8;
        EXPECT_EQ(CodepageToUtf8(fall.bytes, fall.cp), fall.utf8) << fall.utf8;
    }
}

TEST(Codepage, CharactersWithoutByteBecomeQuestionMarks)
{
    EXPECT_EQ(Utf8ToCodepage("Łx", Codepage::Cp1252), "?x");
    EXPECT_EQ(Utf8ToCodepage("ßä", Codepage::Cp1250), "\xDF\xE4");
    EXPECT_EQ(Utf8ToCodepage("ñ", Codepage::Cp1250), "?");
    EXPECT_EQ(Utf8ToCodepage("€", Codepage::Iso8859_2), "?");
    EXPECT_EQ(Utf8ToCodepage("日本語!", Codepage::Cp1252), std::string(3, '?') + "!");
    EXPECT_EQ(Utf8ToCodepage("a😀b", Codepage::Cp1252), "a?b");
}

TEST(Codepage, InvalidUtf8GivesQuestionMarks)
{
    EXPECT_EQ(Utf8ToCodepage("a\xFF" "b", Codepage::Cp1252), "a?b");
    EXPECT_EQ(Utf8ToCodepage("a\xE2\x82", Codepage::Cp1252), "a??");      // cut off at the end
    EXPECT_EQ(Utf8ToCodepage("\xC0\xAF" "x", Codepage::Cp1252), "??x");   // overlong
    EXPECT_EQ(Utf8ToCodepage("\xED\xA0\x80", Codepage::Cp1250), "???");  // surrogate
    EXPECT_EQ(Utf8ToCodepage("", Codepage::Cp1252), "");
    EXPECT_EQ(CodepageToUtf8("", Codepage::Cp1250), "");
}

TEST(Codepage, UndefinedBytesSurviveTheRoundTrip)
{
    // 0x81 is undefined in both code pages, 0x8D only in 1252, 0x98 only in 1250.
    EXPECT_EQ(CodepageToUtf8("\x81", Codepage::Cp1252), "\xC2\x81");
    EXPECT_EQ(Utf8ToCodepage("\xC2\x81", Codepage::Cp1252), "\x81");
    EXPECT_EQ(Utf8ToCodepage(CodepageToUtf8("a\x8D" "b", Codepage::Cp1252), Codepage::Cp1252), "a\x8D" "b");
    EXPECT_EQ(Utf8ToCodepage(CodepageToUtf8("\x98", Codepage::Cp1250), Codepage::Cp1250), "\x98");
    // U+0080 is no undefined byte of 1252 (0x80 is the euro sign there).
    EXPECT_EQ(Utf8ToCodepage("\xC2\x80", Codepage::Cp1252), "?");
}

// The converter object looks the code page up in a table; it must give what
// the system's converter gives, for every byte and every character.
TEST(Codepage, TheConverterObjectAgreesWithTheSystemConverter)
{
    for (const Codepage cp : {Codepage::Cp1252, Codepage::Cp1250, Codepage::Iso8859_2}) {
        CCodepageWandler wandler(cp);
        std::string alleBytes;
        for (int b = 0; b < 256; ++b) {
            const std::string byte(1, static_cast<char>(b));
            EXPECT_EQ(wandler.NachUtf8(byte), CodepageToUtf8(byte, cp)) << b;
            alleBytes += byte;
        }
        EXPECT_EQ(wandler.NachUtf8(alleBytes), CodepageToUtf8(alleBytes, cp));
        EXPECT_EQ(wandler.NachCodepage(CodepageToUtf8(alleBytes, cp)), alleBytes);
        // Every character of the basic plane (surrogates included, as
        // invalid UTF-8), and some beyond it.
        for (char32_t c = 0x80; c < 0x10000; ++c) {
            std::string utf8;
            if (c >= 0xD800 && c <= 0xDFFF) {
                utf8 = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
            } else {
                AppendUtf8(utf8, c);
            }
            const std::string text = "a" + utf8 + "b";
            ASSERT_EQ(wandler.NachCodepage(text), Utf8ToCodepage(text, cp)) << static_cast<unsigned>(c);
        }
        // Invalid UTF-8 and characters of four bytes, alone and among others.
        for (const char* text : {"a\xF0\x9F\x98\x80" "b", "\xC0\xAF" "x", "a\xE2\x82", "\xFF", "\xC3", "5\x80", "\x80\xBF\xC3\xA4",
                                 "\xE2\x82x\xC3\xA4", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF0\x9F\x98",
                                 "\xF8\x88\x80\x80\x80", "\xC1\xBF", "\xE2\x82\xAC\xC3\xA4\xC2\x81"}) {
            EXPECT_EQ(wandler.NachCodepage(text), Utf8ToCodepage(text, cp)) << text;
        }
    }
}
