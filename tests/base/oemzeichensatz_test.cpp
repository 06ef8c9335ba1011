#include <gtest/gtest.h>

#include <iconv.h>

#include <string>
#include <string_view>

#include "base/land.h"
#include "base/oemzeichensatz.h"

namespace {

// The letters of the two tables, as the published code pages place them.
constexpr std::string_view kWestlicheBuchstaben =
    "æÆÅåâÁáÀàÄäÃãªÇçÉéÈèêëÍíìîïñÑÓóÒòÖöÔôØøÕõßÚúÙùÜüûÝýÿ°º¿¡";
constexpr std::string_view kMitteleuropaeischeBuchstaben =
    "ÁĄąČčĆćĎďĚěĘęĹĺĽľŁłŇňŃńÓŘřŔŕŠšŚśŤťŮůŽžŹźŻż";

// One UTF-8 character in a single-byte code page, converted by the system's
// iconv independently of the program's tables.
unsigned char InCodepage(std::string_view utf8, const char* codepage)
{
    iconv_t cd = iconv_open(codepage, "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << codepage;
    std::string ein(utf8);
    char* einZeiger = ein.data();
    std::size_t einRest = ein.size();
    char aus[8] = {};
    char* ausZeiger = aus;
    std::size_t ausRest = sizeof aus;
    const std::size_t r = iconv(cd, &einZeiger, &einRest, &ausZeiger, &ausRest);
    iconv_close(cd);
    EXPECT_NE(r, static_cast<std::size_t>(-1)) << utf8 << " in " << codepage;
    EXPECT_EQ(ausZeiger - aus, 1) << utf8 << " in " << codepage;
    return static_cast<unsigned char>(aus[0]);
}

// Splits a UTF-8 text into its characters.
std::vector<std::string> Zeichen(std::string_view text)
{
    std::vector<std::string> zeichen;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        zeichen.emplace_back(text.substr(i, n));
        i += n;
    }
    return zeichen;
}

class OemZeichensatz : public ::testing::Test {
protected:
    void SetUp() override { m_alt = GetLandKz(); }
    void TearDown() override { SetLandKz(m_alt); }

    // Every letter converts to its code-page position and back, both ways.
    static void PruefeTabelle(std::string_view buchstaben, const char* dos, const char* win)
    {
        for (const std::string& b : Zeichen(buchstaben)) {
            SCOPED_TRACE(b);
            const unsigned char d = InCodepage(b, dos);
            const unsigned char w = InCodepage(b, win);
            EXPECT_EQ(AnsiToOemChar(w), d);
            EXPECT_EQ(OemToAnsiChar(d), w);
            EXPECT_EQ(OemToAnsiChar(AnsiToOemChar(w)), w);
            EXPECT_EQ(AnsiToOemChar(OemToAnsiChar(d)), d);
        }
    }

private:
    std::string m_alt;
};

TEST_F(OemZeichensatz, WesternTableMatchesCodePages850And1252)
{
    for (const char* land : {"DE", "AT", "  ", "IT"}) {
        SCOPED_TRACE(land);
        SetLandKz(land);
        PruefeTabelle(kWestlicheBuchstaben, "CP850", "CP1252");
        // The right single quote pair of the old format.
        EXPECT_EQ(AnsiToOemChar(146), 28);
        EXPECT_EQ(OemToAnsiChar(28), 146);
    }
}

TEST_F(OemZeichensatz, CentralEuropeanTableMatchesCodePages852And1250)
{
    for (const char* land : {"CZ", "HR", "PL", "SL", "SI"}) {
        SCOPED_TRACE(land);
        SetLandKz(land);
        PruefeTabelle(kMitteleuropaeischeBuchstaben, "CP852", "CP1250");
    }
}

TEST_F(OemZeichensatz, CentralEuropeanTableIsOnlyUsedForItsCountries)
{
    // Windows-1250 Š (0x8A) is no western letter: unchanged in Germany.
    SetLandKz("DE");
    EXPECT_EQ(AnsiToOemChar(0x8A), 0x8A);
    EXPECT_EQ(OemToAnsiChar(0xE6), 0xE6);
    SetLandKz("CZ");
    EXPECT_EQ(AnsiToOemChar(0x8A), 0xE6);
    EXPECT_EQ(OemToAnsiChar(0xE6), 0x8A);
    // A byte the central European table lacks goes through the western one
    // (ä has the same place in both pairs of code pages).
    EXPECT_EQ(AnsiToOemChar(0xE4), 0x84);
    EXPECT_EQ(OemToAnsiChar(0x84), 0xE4);
}

TEST_F(OemZeichensatz, BoxDrawingBecomesLinesOnlyTowardsWindows)
{
    for (const char* land : {"DE", "CZ"}) {
        SCOPED_TRACE(land);
        SetLandKz(land);
        for (const int c : {179, 180, 185, 186, 195, 204}) {
            EXPECT_EQ(OemToAnsiChar(static_cast<unsigned char>(c)), '|') << c;
        }
        for (const int c : {187, 188, 191, 192, 193, 194, 196, 197, 200, 201, 202, 203, 205, 206, 217, 218}) {
            EXPECT_EQ(OemToAnsiChar(static_cast<unsigned char>(c)), '-') << c;
        }
        // Towards DOS the lines stay lines.
        EXPECT_EQ(AnsiToOemChar('|'), '|');
        EXPECT_EQ(AnsiToOemChar('-'), '-');
    }
}

TEST_F(OemZeichensatz, BlankDigitsAsciiLettersAndUnknownBytesStay)
{
    for (const char* land : {"DE", "PL"}) {
        SetLandKz(land);
        for (int c = 0; c < 128; ++c) {
            if (c == 28) continue;  // the quote pair of the old format
            const auto b = static_cast<unsigned char>(c);
            EXPECT_EQ(AnsiToOemChar(b), b) << land << " " << c;
            EXPECT_EQ(OemToAnsiChar(b), b) << land << " " << c;
        }
        EXPECT_EQ(AnsiToOemChar(0x80), 0x80);  // the euro sign has no DOS letter
    }
}

TEST_F(OemZeichensatz, BuffersConvertInPlace)
{
    SetLandKz("DE");
    std::string text = "M\xFCller Stra\xDF" "e 12, \xC4rzte";  // Windows-1252
    const std::string original = text;
    AnsiToOemBuffer(text);
    EXPECT_EQ(text, "M\x81ller Stra\xE1" "e 12, \x8Erzte");
    OemToAnsiBuffer(text);
    EXPECT_EQ(text, original);

    // The data file's names for the same conversion.
    ToOldCharset(text);
    EXPECT_EQ(text, "M\x81ller Stra\xE1" "e 12, \x8Erzte");
    FromOldCharset(text);
    EXPECT_EQ(text, original);

    // Only the given length is converted.
    std::string teil = "\xE4\xE4";
    AnsiToOemBuffer(std::span<char>(teil.data(), 1));
    EXPECT_EQ(teil, "\x84\xE4");
}

}  // namespace
