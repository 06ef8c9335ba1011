#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "base/fixfeld.h"
#include "base/kalender.h"

namespace {

// A field of `width` characters between two guard characters, so a test sees
// any write outside the field.
class Feld {
public:
    explicit Feld(int width, char fill = 'x') : m_text("#" + std::string(static_cast<std::size_t>(width), fill) + "#") {}
    char* Data() { return m_text.data() + 1; }
    [[nodiscard]] std::string Inhalt() const { return m_text.substr(1, m_text.size() - 2); }
    [[nodiscard]] bool WaechterHeil() const { return m_text.front() == '#' && m_text.back() == '#'; }

private:
    std::string m_text;
};

int Breite(const char* text) { return static_cast<int>(std::char_traits<char>::length(text)); }

// ---- Readers -------------------------------------------------------------

TEST(FixFeldLesen, ParseFixedIntSkipsBlanksAndIgnoresOtherCharacters)
{
    struct Fall {
        const char* feld;
        int wert;
        int leer;
    };
    const Fall faelle[] = {
        {" 12", 12, 0}, {"1 2", 12, 0}, {"12 ", 12, 0}, {"12-", -12, 0}, {"-12", -12, 0},
        {"1a2", 12, 0}, {"   ", 0, 1},  {"-  ", 0, 0},  {"  0", 0, 0},    {"abc", 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        bool leer = false;
        EXPECT_EQ(ParseFixedInt(f.feld, Breite(f.feld), leer), f.wert);
        EXPECT_EQ(leer, f.leer != 0);
        EXPECT_EQ(ParseFixedInt(f.feld, Breite(f.feld)), f.wert);
    }
    // The width bounds the field even when more digits follow.
    EXPECT_EQ(ParseFixedInt("12345", 3), 123);
    // An overlong digit run wraps instead of failing.
    EXPECT_NO_FATAL_FAILURE(ParseFixedInt("99999999999999999999", 20));
}

// A number outside the byte's range is taken as its low byte before it is
// limited, so 300 is stored as 44 and -1 (low byte 255) as the maximum. The
// data file has always been read this way.
TEST(FixFeldLesen, ParseFixedByteLimitsTheLowByteOfTheNumberByDesign)
{
    struct Fall {
        const char* feld;
        int minimum, maximum, standard;
        int wert;
        int leer;
    };
    const Fall faelle[] = {
        {" 300", 0, 255, 7, 44, 0},   // 300 & 0xFF
        {"  -1", 0, 99, 7, 99, 0},    // 255 lies above the maximum
        {"  50", 0, 40, 7, 40, 0},    // limited to the maximum
        {"   2", 5, 40, 7, 5, 0},     // limited to the minimum
        {"  20", 5, 40, 7, 20, 0},
        {"    ", 5, 40, 7, 7, 1},     // blank: the default, not limited
        {"   0", 0, 40, 7, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        std::uint8_t wert = 123;
        EXPECT_EQ(ParseFixedByte(f.feld, 4, wert, f.minimum, f.maximum, f.standard), f.leer);
        EXPECT_EQ(wert, f.wert);
    }
}

TEST(FixFeldLesen, ParseFixedShortAndIntRange)
{
    struct Fall {
        const char* feld;
        int minimum, maximum, standard;
        int wertShort;
        int wertInt;
        int leer;
    };
    const Fall faelle[] = {
        {"     ", 0, 999, 17, 17, 17, 1},
        {"    0", 0, 999, 17, 0, 0, 0},
        {"  -12", -100, 100, 0, -12, -12, 0},
        {" 1000", 0, 999, 0, 999, 999, 0},
        {" -500", 0, 999, 0, 0, 0, 0},
        // Low 16 bits, signed: 70000 becomes 4464, 40000 becomes -25536.
        {"70000", 0, 5000, 0, 4464, 5000, 0},
        {"40000", 0, 50000, 0, 0, 40000, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        std::int16_t s = 123;
        int i = 123;
        EXPECT_EQ(ParseFixedShort(f.feld, 5, s, f.minimum, f.maximum, f.standard), f.leer);
        EXPECT_EQ(s, f.wertShort);
        EXPECT_EQ(ParseFixedIntRange(f.feld, 5, i, f.minimum, f.maximum, f.standard), f.leer);
        EXPECT_EQ(i, f.wertInt);
    }
}

TEST(FixFeldLesen, TimeFields)
{
    struct Fall {
        const char* feld;
        int minuten;
        int leer;
    };
    const Fall faelle[] = {
        {" 8 5", 485, 0}, {"1230", 750, 0}, {"   5", 5, 0},  {" 8  ", 480, 0},
        {"30", 30, 0},    {"5", 5, 0},      {"    ", 99, 1}, {"  ", 99, 1},
        {" 130 0", 7800, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        std::uint16_t wert = 0;
        EXPECT_EQ(ParseFixedTime(wert, f.feld, Breite(f.feld), 99), f.leer);
        EXPECT_EQ(wert, f.minuten);
        EXPECT_EQ(ParseFixedMinutes(f.feld, Breite(f.feld)), f.leer ? 0 : f.minuten);
    }
}

TEST(FixFeldLesen, ParseHhmm)
{
    struct Fall {
        const char* feld;
        int minuten;
        int leer;
    };
    const Fall faelle[] = {
        {"2530", 1440, 0}, {"2430", 1470, 0}, {"0000", 0, 0}, {"0815", 495, 0},
        {" 8 5", 485, 0},  {"    ", 0, 1},    {"9959", 1440, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        std::uint16_t wert = 777;
        EXPECT_EQ(ParseHhmm(wert, f.feld), f.leer);
        EXPECT_EQ(wert, f.minuten);
    }
}

TEST(FixFeldLesen, FixedFieldTextEndsAtLongBlankRuns)
{
    const std::string lauf100(100, ' ');
    const auto feld = [](std::string text) {
        text.resize(300, ' ');
        return text;
    };
    // A "ZA" or "ZV" line wider than 50 allows 200 blanks in a row.
    const std::string za = feld("ZA 1 2" + lauf100 + "rest");
    EXPECT_EQ(FixedFieldText(za.data(), 300), "ZA 1 2" + lauf100 + "rest");
    const std::string zv = feld("ZV" + lauf100 + "x");
    EXPECT_EQ(FixedFieldText(zv.data(), 300), "ZV" + lauf100 + "x");
    // Other lines stop after more than 50 blanks in a row.
    const std::string xy = feld("XY 1 2" + lauf100 + "rest");
    EXPECT_EQ(FixedFieldText(xy.data(), 300), "XY 1 2");
    // Exactly 50 blanks do not end the text, 51 do.
    const std::string fuenfzig = feld("a" + std::string(50, ' ') + "b");
    EXPECT_EQ(FixedFieldText(fuenfzig.data(), 300), "a" + std::string(50, ' ') + "b");
    const std::string einundfuenfzig = feld("a" + std::string(51, ' ') + "b");
    EXPECT_EQ(FixedFieldText(einundfuenfzig.data(), 300), "a");

    // Width, NUL and white space.
    EXPECT_EQ(FixedFieldText("  Name   Rest", 8), "Name");
    EXPECT_EQ(FixedFieldText("\tab c \r\n", 8), "ab c");
    const char mitNul[] = {'a', 'b', '\0', 'c', 'd'};
    EXPECT_EQ(FixedFieldText(mitNul, 5), "ab");
    EXPECT_EQ(FixedFieldText("     ", 5), "");
    // The view points into the line, no copy is made.
    const char* zeile = "  abc ";
    EXPECT_EQ(FixedFieldText(zeile, 6).data(), zeile + 2);
}

TEST(FixFeldLesen, ParseSlashInts)
{
    struct Fall {
        const char* text;
        std::array<int, 4> werte;
    };
    const Fall faelle[] = {
        {"2/-3/4", {2, -3, 4, 0}},
        {"", {0, 0, 0, 0}},
        {"-7", {-7, 0, 0, 0}},
        {"12/x3", {12, 3, 0, 0}},          // a non-digit counts as digit 0 of the group
        {"1/2/3/4/5", {1, 2, 3, 45}},      // groups after the fourth accumulate into it
        {"1/2/3/-4/5", {1, 2, 3, -35}},    // -4 is negated at its '/', then 5 follows: -4 * 10 + 5
        {"3-/1", {-3, 1, 0, 0}},           // the minus may stand after the digits
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        std::array<int, 4> werte{9, 9, 9, 9};
        ParseSlashInts(f.text, werte);
        EXPECT_EQ(werte, f.werte);
    }
}

TEST(FixFeldLesen, TextToIntAndCompareBytes)
{
    EXPECT_EQ(TextToInt(""), 0);
    EXPECT_EQ(TextToInt(" 42 "), 42);
    EXPECT_EQ(TextToInt("4-2"), -42);

    EXPECT_EQ(CompareBytes("abc", "abd", 3), -1);
    EXPECT_EQ(CompareBytes("abd", "abc", 3), 1);
    EXPECT_EQ(CompareBytes("abcX", "abcY", 3), 0);
    EXPECT_EQ(CompareBytes("\xE4", "a", 1), 1);  // bytes compare unsigned
    EXPECT_EQ(CompareBytes("a", "b", 0), 0);
}

// ---- Writers -------------------------------------------------------------

TEST(FixFeldSchreiben, PutFixedNumber)
{
    struct Fall {
        int wert;
        int breite;
        int flags;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {0, 3, 0, "  0"},
        {0, 3, kFixNullen, "   "},
        {0, 3, kFixLeerBeiNull, "   "},
        {0, 3, kFixLinks, "   "},
        {7, 3, kFixNullen, "007"},
        {12345, 3, 0, "345"},
        {42, 4, kFixLinks, "42  "},
        {42, 4, kFixLinks | kFixNullen, "4200"},
        {42, 4, kFixLeerBeiNull, "  42"},
        {5, 1, 0, "5"},
        // Negative values: '-' in front of the digits, in place of the
        // highest digit when the digits fill the field.
        {-7, 3, 0, " -7"},
        {-123, 3, 0, "-23"},
        {-7, 3, kFixNullen, "0-7"},
        {-7, 4, kFixLinks, "-7  "},
        {-5, 1, 0, "-"},
        {-2147483647 - 1, 12, 0, " -2147483648"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ergebnis);
        Feld feld(f.breite);
        PutFixedNumber(feld.Data(), f.wert, f.breite, f.flags);
        EXPECT_EQ(feld.Inhalt(), f.ergebnis);
        EXPECT_TRUE(feld.WaechterHeil());
    }
}

TEST(FixFeldSchreiben, NegativeNumbersReadBack)
{
    // A number that fits reads back as itself; one that does not keeps its
    // low-order digits behind the '-'.
    struct Fall {
        int wert, breite, gelesen;
    };
    const Fall faelle[] = {
        {-1, 2, -1},   {-9, 3, -9},   {-99, 3, -99}, {-12345, 6, -12345},
        {-99, 2, -9},  {-12345, 3, -45}, {-10, 2, 0}, {-12345, 1, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.wert) + " in " + std::to_string(f.breite));
        Feld feld(f.breite);
        PutFixedNumber(feld.Data(), f.wert, f.breite, 0);
        EXPECT_EQ(ParseFixedInt(feld.Data(), f.breite), f.gelesen);
    }
}

TEST(FixFeldSchreiben, PutFixedNumberDates)
{
    const int tag = TagAusTeilen(2024, 3, 15);
    struct Fall {
        int breite;
        const char* ergebnis;
    };
    const Fall faelle[] = {{8, "20240315"}, {6, "240315"}, {4, "0315"}, {10, "20240315  "}, {5, "20240"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.breite);
        Feld feld(f.breite);
        PutFixedNumber(feld.Data(), tag, f.breite, kFixDatum);
        EXPECT_EQ(feld.Inhalt(), f.ergebnis);
        EXPECT_TRUE(feld.WaechterHeil());
    }
    Feld leer(8);
    PutFixedNumber(leer.Data(), 0, 8, kFixDatum);
    EXPECT_EQ(leer.Inhalt(), "        ");
    Feld gefuellt(10);
    PutFixedNumber(gefuellt.Data(), tag, 10, kFixDatum | kFixNullen);
    EXPECT_EQ(gefuellt.Inhalt(), "2024031500");
}

TEST(FixFeldSchreiben, PutFixedDigits)
{
    Feld feld(4);
    PutFixedDigits(feld.Data(), 0, 4);
    EXPECT_EQ(feld.Inhalt(), "   0");
    PutFixedDigits(feld.Data(), 123456, 4);
    EXPECT_EQ(feld.Inhalt(), "3456");
    PutFixedDigits(feld.Data(), -12, 4);
    EXPECT_EQ(feld.Inhalt(), " -12");
    EXPECT_TRUE(feld.WaechterHeil());
}

TEST(FixFeldSchreiben, PutFixedTime)
{
    struct Fall {
        int minuten;
        int breite;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {485, 4, " 8 5"}, {75, 2, "15"}, {0, 4, "    "}, {480, 4, " 8 0"}, {750, 5, " 1230"}, {1439, 4, "2359"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ergebnis);
        Feld feld(f.breite);
        PutFixedTime(f.minuten, feld.Data(), f.breite);
        EXPECT_EQ(feld.Inhalt(), f.ergebnis);
        EXPECT_TRUE(feld.WaechterHeil());

        Feld feld16(f.breite);
        PutFixedTime16(static_cast<std::uint16_t>(f.minuten), feld16.Data(), f.breite);
        EXPECT_EQ(feld16.Inhalt(), f.ergebnis);
    }
    // What the writer puts into a field of 3 or more, the reader reads back.
    for (const int minuten : {1, 59, 60, 61, 485, 1439, 1440, 5999}) {
        Feld feld(5);
        PutFixedTime(minuten, feld.Data(), 5);
        std::uint16_t gelesen = 0;
        EXPECT_EQ(ParseFixedTime(gelesen, feld.Data(), 5, 0), 0);
        EXPECT_EQ(gelesen, minuten);
    }
    // A width below 2 keeps the write inside the field.
    Feld eng(1);
    PutFixedTime(75, eng.Data(), 1);
    EXPECT_EQ(eng.Inhalt(), "5");
    EXPECT_TRUE(eng.WaechterHeil());
}

TEST(FixFeldSchreiben, TextWriters)
{
    Feld feld(5);
    PutFixedString("ab", feld.Data(), 5, 0);
    EXPECT_EQ(feld.Inhalt(), "abxxx");
    PutFixedString("ab", feld.Data(), 5, 1);
    EXPECT_EQ(feld.Inhalt(), "ab   ");
    PutFixedString("abcdefg", feld.Data(), 5, 1);
    EXPECT_EQ(feld.Inhalt(), "abcde");
    PutFixedText(feld.Data(), "XYZ", 2);
    EXPECT_EQ(feld.Inhalt(), "XYcde");
    EXPECT_TRUE(feld.WaechterHeil());

    std::string text = " \t a,b;c~d:e \r\n";
    CleanFieldText(text);
    EXPECT_EQ(text, "a:b:c:d:e");
    std::string leer = "   ";
    CleanFieldText(leer);
    EXPECT_EQ(leer, "");
}

}  // namespace
