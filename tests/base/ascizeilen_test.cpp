#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/datum.h"
#include "base/land.h"
#include "support/testenv.h"

namespace {

int T(int ymd) { return DatumFromText(std::to_string(ymd), 4).GetTag(); }

// Gives the tests the line writer the document uses when it stores a line.
class CTestZeilen : public CAsciZeilen {
public:
    using CAsciZeilen::ZurAusgabe;
    using CAsciZeilen::CAsciZeilen;
};

// ---- Writers --------------------------------------------------------------------

TEST(AsciZeilen, HolidayRecordIsBuiltAndFinishedAsStored)
{
    CAsciZeilen zeilen(Codepage::Cp1252);
    const int z = zeilen.AddLine("FE", 355);
    EXPECT_EQ(zeilen.Zeilen()[0].size(), 355u);
    EXPECT_EQ(zeilen.PutDatum(z, 7, 2, 2), 3);
    int spalte = zeilen.PutFeld(z, 5, kPutLeer);
    spalte = zeilen.PutFeld(z, spalte, kPutText, "Weih");
    spalte = zeilen.PutFeld(z, spalte, kPutText, "Weihnachtsferien, lang");
    spalte = zeilen.PutFeld(z, spalte, kPutDatum, "", T(20231223));
    spalte = zeilen.PutFeld(z, spalte, kPutDatum, "", T(20240106));
    spalte = zeilen.PutFeld(z, spalte, kPutText, "");
    EXPECT_EQ(spalte, 53);
    zeilen.FinishLines();
    ASSERT_EQ(zeilen.Zeilen().size(), 1u);
    EXPECT_EQ(zeilen.Zeilen()[0], "FE7  ,Weih,Weihnachtsferien; lang,20231223,20240106");
}

TEST(AsciZeilen, TextsAreEncodedSoColumnsCountFileBytes)
{
    struct Fall {
        Codepage cp;
        const char* text;
        const char* zeile;
    };
    const Fall faelle[] = {
        {Codepage::Cp1252, "Mü", "XXM\xFCz"},
        {Codepage::Cp1250, "Mř", "XXM\xF8z"},
        {Codepage::Cp1250, "Šk", "XX\x8Akz"},
        // A character the code page lacks becomes '?'.
        {Codepage::Cp1252, "M\xC5\x99", "XXM?z"},
    };
    for (const Fall& f : faelle) {
        CAsciZeilen zeilen(f.cp);
        const int z = zeilen.AddLine("XX", 0);
        EXPECT_EQ(zeilen.PutText(z, f.text, 2), 4) << f.text;
        zeilen.PutText(z, "z", 4);
        zeilen.FinishLines();  // cuts the blanks the line grew by
        EXPECT_EQ(zeilen.Zeilen()[0], f.zeile) << f.text;
    }
    // AddLine pads the encoded head and PutFeld measures the encoded field.
    CAsciZeilen zeilen(Codepage::Cp1252);
    const int z = zeilen.AddLine("Ä", 3);
    EXPECT_EQ(zeilen.Zeilen()[0], "\xC4  ");
    EXPECT_EQ(zeilen.PutFeld(z, 3, kPutText, "äö,"), 7);
    EXPECT_EQ(zeilen.Zeilen()[0].substr(0, 7), "\xC4  \xE4\xF6;,");
}

// The writer puts plain fields in itself: every such field gives the line
// and the column the general field writer gives, at the start of a line, in
// its middle and at the last column that still fits.
TEST(AsciZeilen, PlainFieldsAreWrittenAsTheGeneralFieldWriterWritesThem)
{
    const std::string lang(40, ' ');
    const std::vector<std::pair<int, std::string>> texte{
        {kPutLeer, ""}, {kPutText, ""}, {kPutText, "abc"}, {kPutText, "a,b  "}, {kPutText, "x\t"},
        {kPutText, "Flags" + lang}, {kPutText | kPutQuotes, ""}, {kPutText | kPutQuotes, "a,\"b\""},
    };
    std::vector<std::tuple<int, std::string, int>> faelle;
    for (const auto& [flags, text] : texte) faelle.emplace_back(flags, text, 0);
    for (const int zahl : {0, 7, -12, 123456}) faelle.emplace_back(kPutZahl, "", zahl);
    for (const int tag : {0, T(20240131)}) faelle.emplace_back(kPutDatum, "", tag);
    for (const auto& [flags, text, zahl] : faelle) {
        for (const int spalte : {0, 7, kMaxSatzLaenge - 10}) {
            CAsciZeilen zeilen(Codepage::Cp1252);
            const int z = zeilen.AddLine("XY  ,", 0);
            std::string erwartet = zeilen.Zeilen()[0];
            const int ende = ::PutFeld(erwartet, spalte, flags, text, zahl);
            EXPECT_EQ(zeilen.PutFeld(z, spalte, flags, text, zahl), ende) << flags << " " << text << " " << spalte;
            EXPECT_EQ(zeilen.Zeilen()[0], erwartet) << flags << " " << text << " " << spalte;
        }
    }
}

TEST(AsciZeilen, PutDatumWritesNumbersAndDaysAtFixedColumns)
{
    struct Fall {
        int number, column, width, zweite, flags;
        const char* zeile;  // the line of 12 characters afterwards
        int ergebnis;
    };
    const Fall faelle[] = {
        {0, 2, 3, 0, 0, "XX          ", 5},
        {0, 2, 3, 1, 0, "XX0         ", 3},
        {42, 2, 3, 0, 0, "XX42        ", 4},
        {999, 2, 3, 0, 0, "XX999       ", 5},
        {-99, 2, 3, 0, 0, "XX-99       ", 5},
        {-7, 2, 3, 0, 0, "XX-7        ", 4},
        {42, 2, 3, 0, CAsciZeilen::kDatumNichts, "XX          ", 5},
        {T(20240105), 2, 8, 0, CAsciZeilen::kDatumTag, "XX20240105  ", 10},
        {0, 2, 8, 1, CAsciZeilen::kDatumTag, "XX          ", 10},
    };
    for (const Fall& f : faelle) {
        CAsciZeilen zeilen(Codepage::Cp1252);
        const int z = zeilen.AddLine("XX", 12);
        EXPECT_EQ(zeilen.PutDatum(z, f.number, f.column, f.width, f.zweite, f.flags), f.ergebnis) << f.number;
        EXPECT_EQ(zeilen.Zeilen()[0], f.zeile) << f.number;
    }
    // A number one digit too wide is never cut.
    for (const auto& [number, flags] : {std::pair{1000, 0}, std::pair{-100, 0}, std::pair{T(20240105), 2}}) {
        CAsciZeilen zeilen(Codepage::Cp1252);
        const int z = zeilen.AddLine("UN", 12);
        try {
            zeilen.PutDatum(z, number, 2, flags == 0 ? 3 : 6, 0, flags);
            ADD_FAILURE() << number << " was written";
        } catch (const CSpaltenUeberlauf& f) {
            EXPECT_EQ(f.GetSatz(), "UN");
            EXPECT_EQ(f.GetZahl(), number);
        }
        EXPECT_EQ(zeilen.Zeilen()[0], "UN          ");
    }
}

TEST(AsciZeilen, InsertLineCharSkipsBlanksAndControlsAndGrowsTheLine)
{
    CAsciZeilen zeilen(Codepage::Cp1252);
    const int z = zeilen.AddLine("GA", 3);
    zeilen.InsertLineChar(z, 'X', 2);
    zeilen.InsertLineChar(z, ' ', 0);
    zeilen.InsertLineChar(z, '\t', 1);
    zeilen.InsertLineChar(z, 'Y', 5);
    EXPECT_EQ(zeilen.Zeilen()[0], "GAX  Y");
}

TEST(AsciZeilen, AnInvalidLineIndexIsAProgrammingError)
{
    CAsciZeilen zeilen(Codepage::Cp1252);
    zeilen.AddLine("XX", 4);
    EXPECT_THROW(zeilen.PutText(1, "a", 0), std::invalid_argument);
    EXPECT_THROW(zeilen.PutFeld(-1, 0, kPutLeer), std::invalid_argument);
    EXPECT_THROW(zeilen.PutDatum(2, 0, 0, 1), std::invalid_argument);
    EXPECT_THROW(zeilen.InsertLineChar(5, 'a', 0), std::invalid_argument);
}

TEST(AsciZeilen, PadRightTextAddsAtMost1200Blanks)
{
    EXPECT_EQ(PadRightText("ab", 5), "ab   ");
    EXPECT_EQ(PadRightText("abcdef", 5), "abcdef");
    EXPECT_EQ(PadRightText("", 5000).size(), 1200u);
}

// ---- Finishing a batch ------------------------------------------------------------

TEST(AsciZeilen, FinishLinesDropsEmptyTrailingFieldsAndBareTags)
{
    CAsciZeilen zeilen(Codepage::Cp1252);
    zeilen.Zeilen() = {
        "00K   ,A,,,,   ",   // trailing empty fields go
        "ZT             ,,,,,",  // nothing after the tag: dropped
        "ZA ,",               // dropped
        "0p.",                // three characters stay
        "XY,a,,b,\t ",        // inner empty field stays
        "X,,,",               // commas go while longer than 2: then dropped
        "ZZ ,  ,",            // one pass: the comma before the blanks stays
        "0U" + std::string(19, ','),       // long runs of commas: down to the tag, dropped
        "ABC" + std::string(16, ','),
        "AB, " + std::string(9, ','),      // the blank before the run stops it, then goes
    };
    zeilen.FinishLines();
    const std::vector<std::string> erwartet{"00K   ,A", "0p.", "XY,a,,b", "ZZ ,", "ABC", "AB,"};
    EXPECT_EQ(zeilen.Zeilen(), erwartet);
}

TEST(AsciZeilen, FixedRecordModeStoresThirtyCharactersInTheDosCharset)
{
    const std::string land = GetLandKz();
    SetLandKz("DE");
    CAsciZeilen zeilen(Codepage::Cp1252);
    zeilen.SetFestSatz(true);
    zeilen.AddLine("AB", 0);
    const int z = zeilen.AddLine("K1", 0);
    zeilen.PutText(z, "Müller", 2);
    zeilen.PutText(z, std::string(40, 'x'), 10);
    zeilen.FinishLines();
    SetLandKz(land);
    ASSERT_EQ(zeilen.Zeilen().size(), 2u);
    EXPECT_EQ(zeilen.Zeilen()[0], "AB" + std::string(27, ' ') + ";");
    EXPECT_EQ(zeilen.Zeilen()[1], "K1M\x81ller  " + std::string(20, 'x'));  // ü is 0x81 in code page 850
}

TEST(AsciZeilen, AnOverlongLineIsKeptWhole)
{
    CAsciZeilen zeilen(Codepage::Cp1252);
    const int z = zeilen.AddLine("XX", 0);
    const int spalte = zeilen.PutFeld(z, 2, kPutText, std::string(1250, 'a'));
    EXPECT_EQ(spalte, 1253);
    zeilen.FinishLines();
    EXPECT_EQ(zeilen.Zeilen()[0].size(), 1252u);
}

// ---- Running sum ----------------------------------------------------------------------

TEST(AsciZeilen, RunningSumAddsSignedFileBytesOfStoredLines)
{
    EXPECT_EQ(CAsciZeilen::ZeichenSumme("AB"), 65 + 66);
    EXPECT_EQ(CAsciZeilen::ZeichenSumme("\xE4"), -28);

    // A stored line loses its trailing white space; the bytes are the
    // code page's.
    CTestZeilen w1252(Codepage::Cp1252);
    std::string zeile = w1252.Kodieren("Aä  \t");
    CTestZeilen::ZurAusgabe(zeile);
    EXPECT_EQ(zeile, "A\xE4");
    EXPECT_EQ(CAsciZeilen::ZeichenSumme(zeile), 65 - 28);
    CTestZeilen w1250(Codepage::Cp1250);
    EXPECT_EQ(CAsciZeilen::ZeichenSumme(w1250.Kodieren("Ař")), 65 - 8);  // ř is 0xF8 in 1250
}

// The sum is taken eight bytes at a time: every length around a word and
// past a round of 128 words, all bytes high and mixed, gives the sum byte by byte.
TEST(AsciZeilen, RunningSumOfLongTextsMatchesByteByByte)
{
    for (const char hoch : {'\xFF', '\x80'}) {
        for (const std::size_t laenge : {7u, 8u, 9u, 63u, 1023u, 1024u, 1025u, 3000u}) {
            std::string text(laenge, hoch);
            for (std::size_t i = 0; i < laenge; i += 3) text[i] = static_cast<char>('A' + i % 26);
            int erwartet = 0;
            for (const char c : text) erwartet += static_cast<signed char>(c);
            EXPECT_EQ(CAsciZeilen::ZeichenSumme(text), erwartet) << laenge;
            EXPECT_EQ(CAsciZeilen::ZeichenSumme(std::string(laenge, hoch)), static_cast<int>(laenge) * static_cast<signed char>(hoch)) << laenge;
        }
    }
}

TEST(AsciZeilen, CodepageFollowsTheCountry)
{
    for (const char* land : {"CZ", "HR", "PL", "SL", "SI"}) EXPECT_EQ(CodepageFuerLand(land), Codepage::Cp1250) << land;
    for (const char* land : {"DE", "AT", "  ", "SK"}) EXPECT_EQ(CodepageFuerLand(land), Codepage::Cp1252) << land;
}

}  // namespace
