#include <gtest/gtest.h>

#include <string>

#include "base/datenfeld.h"
#include "base/datum.h"
#include "support/testenv.h"

namespace {

int TDatenfeld(int ymd) { return DatumFromText(std::to_string(ymd), 4).GetTag(); }

int AnzahlBoxen(const std::string& text)
{
    int n = 0;
    for (const MeldungBox& box : testenv::Meldungen().boxes) n += box.text.find(text) != std::string::npos ? 1 : 0;
    return n;
}

// ---- GetFeld ----------------------------------------------------------------

TEST(DatenFeldLesen, GetFeldSplitsAtCommasAndHonoursQuotes)
{
    struct Fall {
        const char* line;
        int n;
        int flags;
        const char* feld;
    };
    const Fall faelle[] = {
        // The head before the first comma is no field.
        {"00K  ,a,,c", 1, 0, "a"},
        {"00K  ,a,,c", 2, 0, ""},
        {"00K  ,a,,c", 3, 0, "c"},
        {"00K  ,a,,c", 5, 0, ""},
        {"00K  ,a,,c", 0, 0, ""},
        {"no comma at all", 1, 0, ""},
        // Trailing white space is cut, leading blanks stay.
        {"XX,  a b \t,x", 1, 0, "  a b"},
        // A quoted field keeps its commas and loses its quotes.
        {"XX,\"a,b\",c", 1, 0, "a,b"},
        {"XX,\"a,b\",c", 2, 0, "c"},
        {"XX,\"a,b\",c", 1, kFeldTrenner, "a:b"},
        // A closing quote directly after a comma still closes.
        {"XX,\"a,\",b", 1, 0, "a,"},
        {"XX,\"a,\",b", 2, 0, "b"},
        // A quote that does not follow a comma opens nothing; it is removed.
        {"XX, \"a,b\"", 1, 0, " a"},
        {"XX, \"a,b\"", 2, 0, "b"},
        {"XX,a\"b,c", 1, 0, "ab"},
        // A field of two quotes is empty unless asked to keep them.
        {"XX,\"\",b", 1, 0, ""},
        {"XX,\"\",b", 1, kFeldQuotesBehalten, "\"\""},
        {"XX,\"x\",b", 1, kFeldQuotesBehalten, "x"},
        // Separators mapped.
        {"XX,A,B;C~D", 1, 0, "A"},
        {"XX,\"A,B;C~D\"", 1, kFeldTrenner, "A:B:C:D"},
        // Escapes.
        {"XX,a\\nb", 1, kFeldEscapes, "a\r\nb"},
        {"XX,a\\\\nb", 1, kFeldEscapes, "a\\nb"},
        {"XX,a\\xb\\", 1, kFeldEscapes, "a\\xb\\"},
        {"XX,a\\nb", 1, 0, "a\\nb"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.line) + " #" + std::to_string(f.n));
        EXPECT_EQ(GetFeld(f.line, f.n, f.flags), f.feld);
        // The one-pass split gives the same field.
        EXPECT_EQ(CFeldZeile(f.line).Feld(f.n, f.flags), f.feld);
    }
}

TEST(DatenFeldLesen, GetFeldStopsAfter1200CharactersAndAfter350Blanks)
{
    // A comma beyond column 1200 is not seen: field 2 does not exist and
    // field 1 is cut at the scan limit.
    const std::string lang = "XX," + std::string(1300, 'a') + ",b";
    EXPECT_EQ(GetFeld(lang, 1).size(), 1197U);
    EXPECT_EQ(GetFeld(lang, 2), "");

    // After more than 350 blanks the field ends; the next field is not reached.
    const std::string leer = "XX,a" + std::string(400, ' ') + "z,b";
    EXPECT_EQ(GetFeld(leer, 1), "a");
    EXPECT_EQ(GetFeld(leer, 2), "b");  // only the blanks of the field asked for count
    const std::string genug = "XX,a" + std::string(350, ' ') + "z,b";
    EXPECT_EQ(GetFeld(genug, 1), "a" + std::string(350, ' ') + "z");
    EXPECT_EQ(GetFeld(genug, 2), "b");

    // The one-pass split of the same lines, and of a line of many fields.
    std::string viele = "XX";
    for (int n = 1; n <= 70; ++n) viele += "," + std::to_string(n) + " ";
    for (const std::string& zeile : {lang, leer, genug, viele}) {
        const CFeldZeile felder(zeile);
        for (int n = 1; n <= 72; ++n) EXPECT_EQ(felder.Feld(n), GetFeld(zeile, n)) << n;
    }
    EXPECT_EQ(CFeldZeile(viele).IntFeld(70), 70);
    EXPECT_EQ(CFeldZeile(viele).IntFeld(71, -1), -1);
}

TEST(DatenFeldLesen, GetIntFeldAndSplitParts)
{
    EXPECT_EQ(GetIntFeld("XX,12,,x", 1, 7), 12);
    EXPECT_EQ(GetIntFeld("XX,12,,x", 2, 7), 7);
    EXPECT_EQ(GetIntFeld("XX,12,,x", 9, -1), -1);
    EXPECT_EQ(GetIntFeld("XX, 1 2-", 1), -12);
    EXPECT_EQ(GetIntFeld("XX,x", 1, 5), 0);  // not empty, no digits

    struct Fall {
        const char* text;
        int n;
        const char* teil;
        int zahl;
    };
    const Fall faelle[] = {
        {"a~b~c", 1, "a", 0}, {"a~b~c", 2, "b", 0}, {"a~b~c", 3, "c", 0},  {"a~b~c", 4, "", 0},
        {"a~b~c", 0, "a", 0}, {"a~b~c", -3, "a", 0}, {"", 1, "", 0},       {"~x", 1, "", 0},
        {"1~ 2 3~-4", 2, " 2 3", 23}, {"1~ 2 3~-4", 3, "-4", -4}, {"7", 1, "7", 7},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.text) + " #" + std::to_string(f.n));
        EXPECT_EQ(SplitPart(f.text, f.n), f.teil);
        EXPECT_EQ(SplitPartInt(f.text, f.n), f.zahl);
    }
    EXPECT_EQ(SplitPart("a,b", 2, ','), "b");
}

TEST(DatenFeldLesen, SkipFeldFindsTheCommaOrGivesUp)
{
    EXPECT_EQ(SkipFeld("abc,def"), 3U);
    EXPECT_EQ(SkipFeld(",x"), 0U);
    EXPECT_EQ(SkipFeld("abc"), 3U);
    EXPECT_EQ(SkipFeld(std::string(150, 'x') + ","), 100U);
    EXPECT_EQ(SkipFeld("ab" + std::string(60, ' ') + ","), 52U);  // at the 51st blank
    EXPECT_EQ(SkipFeld("a" + std::string(50, ' ') + "b,"), 52U);  // 50 blanks in a row are passed
}

// ---- GetDatumFeld -----------------------------------------------------------

class DatenFeldDatum : public ::testing::Test {
protected:
    void SetUp() override { testenv::SetSchuljahr(20230904, 20240628); }
    void TearDown() override
    {
        testenv::SetSchuljahr(0, 0);
        testenv::Meldungen().Clear();
    }
};

TEST_F(DatenFeldDatum, EmptyFieldGivesTheSchoolYearOrLeavesTheDate)
{
    CDatum datum = CDatum::FromTag(TDatenfeld(20231010));
    EXPECT_EQ(GetDatumFeld("XX,,x", 1, datum, 0), 1);
    EXPECT_EQ(datum.GetTag(), TDatenfeld(20231010));
    EXPECT_EQ(GetDatumFeld("XX,,x", 1, datum, kDatumLeerBeginn), 1);
    EXPECT_EQ(datum.GetTag(), TDatenfeld(20230904));
    EXPECT_EQ(GetDatumFeld("XX", 1, datum, kDatumLeerEnde), 1);
    EXPECT_EQ(datum.GetTag(), TDatenfeld(20240628));
}

TEST_F(DatenFeldDatum, DatesAreMovedIntoTheSchoolYearByWholeYears)
{
    struct Fall {
        const char* feld;
        int flags;
        int ymd;
    };
    const Fall faelle[] = {
        {"20231225", 0, 20231225},
        {"20201225", 0, 20201225},                     // no flag: no move
        {"20201225", kDatumLeerBeginn, 20231225},      // raised three years
        {"20260301", kDatumLeerEnde, 20240301},        // lowered two years
        {"20240301", kDatumLeerBeginn, 20240301},
        // Between the end (28 June) and the start (4 September) no year fits:
        // a step that jumps over the school year gives its start or end.
        {"20220801", kDatumLeerBeginn, 20230904},
        {"20220801", kDatumLeerEnde, 20240628},
        {"20250801", kDatumLeerEnde, 20240628},
        {"20250801", kDatumLeerBeginn, 20230904},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        CDatum datum;
        EXPECT_EQ(GetDatumFeld(std::string("XX,") + f.feld + ",y", 1, datum, f.flags), 0);
        EXPECT_EQ(datum.GetYmd(), f.ymd);
    }
}

// ---- Writers ----------------------------------------------------------------

TEST(DatenFeldSchreiben, PutFeldBuildsFieldsEndToEnd)
{
    std::string line = "FE" + std::string(10, ' ');
    int spalte = PutFeld(line, 5, kPutLeer, "", 0);
    EXPECT_EQ(spalte, 6);
    spalte = PutFeld(line, spalte, kPutText, "a,b  ");
    EXPECT_EQ(spalte, 10);
    spalte = PutFeld(line, spalte, kPutZahl, "", 0);
    spalte = PutFeld(line, spalte, kPutZahl, "", -42);
    spalte = PutFeld(line, spalte, kPutText | kPutQuotes, "  x\"y,z");
    spalte = PutFeld(line, spalte, kPutText | kPutQuotes, "");
    spalte = PutFeld(line, spalte, kPutDatum, "", TDatenfeld(20240105));
    spalte = PutFeld(line, spalte, kPutDatum, "", 0);
    spalte = PutFeld(line, spalte, 0, "ignored");
    // The line is a blank-filled buffer: what stands behind the last field
    // is blanks.
    EXPECT_EQ(line.substr(0, static_cast<std::size_t>(spalte)), "FE   ,a;b,,-42,\"  xy,z\",,20240105,,,");
    EXPECT_EQ(line.find_first_not_of(' ', static_cast<std::size_t>(spalte)), std::string::npos);
}

TEST(DatenFeldSchreiben, EveryWriterMatchesItsReader)
{
    struct Fall {
        int putFlags;
        const char* text;
        int getFlags;
        const char* gelesen;
    };
    const Fall faelle[] = {
        {kPutText, "Deutsch, Kurs 1", 0, "Deutsch; Kurs 1"},
        {kPutText | kPutQuotes, "Deutsch, \"Kurs\" 1", 0, "Deutsch, Kurs 1"},
        {kPutText | kPutQuotes, "a,", 0, "a,"},
        {kPutEscapes, "C:\\temp\\\r\nzweite Zeile", kFeldEscapes, "C:\\temp\\\r\nzweite Zeile"},
        {kPutEscapes, "ende\\", kFeldEscapes, "ende\\"},
        // A lone line-feed must not split the record line.
        {kPutEscapes, "eins\nzwei", kFeldEscapes, "eins\r\nzwei"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        std::string line = "XX";
        const int spalte = PutFeld(line, 2, kPutLeer);
        PutFeld(line, PutFeld(line, spalte, f.putFlags, f.text), kPutText, "next");
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(GetFeld(line, 1, f.getFlags), f.gelesen);
        EXPECT_EQ(GetFeld(line, 2, 0), "next");
    }
    std::string line = "XX,";
    PutFeld(line, PutFeld(line, 3, kPutZahl, "", 17), kPutDatum, "", TDatenfeld(20231231));
    EXPECT_EQ(GetIntFeld(line, 1), 17);
    CDatum datum;
    EXPECT_EQ(GetDatumFeld(line, 2, datum), 0);
    EXPECT_EQ(datum.GetYmd(), 20231231);
}

TEST(DatenFeldSchreiben, WriterChecksAndTheLongLineWarningOnce)
{
    testenv::Meldungen().Clear();
    ResetSatzZuLangWarnung();
    std::string line = "XX";
    PutFeld(line, 2, kPutZahl, "text", 5);
    EXPECT_EQ(line.substr(0, 4), "XX5,");
    EXPECT_EQ(AnzahlBoxen("String nicht leer"), 1);

    // The line grows in steps of 30 blanks and is written whole; the box
    // comes once in a run.
    std::string lang = "XX";
    EXPECT_EQ(PutText(lang, "abc", 1199), 1202);
    EXPECT_EQ(lang.substr(1199, 3), "abc");
    EXPECT_GE(lang.size(), 1202U);
    EXPECT_EQ(PutText(lang, std::string(10, 'z'), 1300), 1310);
    EXPECT_EQ(AnzahlBoxen("Satz zu Lang (> 1200)"), 1);
    testenv::Meldungen().Clear();
}

// A field taken from the line it is written into, where the line has to
// grow for it (and so moves in memory).
TEST(DatenFeldSchreiben, FieldFromItsOwnLine)
{
    std::string line = "AB,cd e";
    line.shrink_to_fit();
    const int spalte = PutFeld(line, static_cast<int>(line.size()), kPutText, std::string_view(line).substr(0, 6));
    EXPECT_EQ(spalte, 13);
    EXPECT_EQ(line.substr(0, 13), "AB,cd eAB;cd,");
}

}  // namespace
