// The field readers of an import line: splitting at the separator outside
// delimited texts, empty fields leaving their targets, the flags the
// number, date and pair readers give back, lookups that create nothing.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "base/schuljahrbasis.h"
#include "interfaces/imexdatei.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

// An import file whose current line is the text.
struct Zeile : CImExFile {
    explicit Zeile(const std::string& zeile, char trenner = ',', char begrenzer = '"')
        : CImExFile(kImport, "zeile.txt")
    {
        SetTrennzeichen(trenner, begrenzer);
        m_strZeile = zeile;
    }
};

TEST(ImExFelderTest, FieldsSplitOutsideDelimitedTexts)
{
    struct Fall {
        const char* zeile;
        char trenner;
        char begrenzer;
        int n;
        const char* feld;
    };
    const Fall faelle[] = {
        {R"(7,"1a","a,b",)", ',', '"', 3, "a,b"},
        {R"(7,"1a","a,b",)", ',', '"', 4, ""},
        {R"(7,"1a","a,b",)", ',', '"', 9, ""},
        {R"(7,"1a","a,b",)", ',', '"', 0, ""},
        {"'x;y';z;", ';', '\'', 1, "x;y"},
        {"'x;y';z;", ';', '\'', 2, "z"},
        {"a\t\"b c\"\t", '\t', '"', 2, "b c"},
        {R"("ab"cd",e)", ',', '"', 1, "abcd,e"},  // each delimiter switches
        {R"( 5 ,)", ',', '"', 1, " 5 "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.zeile) + " #" + std::to_string(f.n));
        EXPECT_EQ(Zeile(f.zeile, f.trenner, f.begrenzer).GetField(f.n), f.feld);
    }
}

TEST(ImExFelderTest, EmptyFieldsLeaveTargetsAndNumbersGiveFlags)
{
    const Zeile datei(R"(,"Text",300,-2,"ABCDEFGHIJK","=1",X,)");
    std::string text = "alt";
    datei.GetText(1, text);
    EXPECT_EQ(text, "alt");
    datei.GetText(2, text);
    EXPECT_EQ(text, "Text");

    std::int32_t zahl = 9;
    EXPECT_EQ(datei.GetInt(1, zahl, 1), 1);
    EXPECT_EQ(zahl, 9);
    EXPECT_EQ(datei.GetInt(4, zahl, 1), 0);
    EXPECT_EQ(zahl, -2);
    // A number beyond the target's range is refused, never wrapped: the
    // target keeps its value and the flag comes back.
    std::uint8_t byte = 0;
    EXPECT_EQ(datei.GetAblehnungen(), 0);
    EXPECT_EQ(datei.GetByte(3, byte, 1), 1);
    EXPECT_EQ(byte, 0);
    EXPECT_EQ(datei.GetAblehnungen(), 1);
    std::int16_t kurz = 4;
    EXPECT_EQ(datei.GetShort(8, kurz, 0), 0);
    EXPECT_EQ(kurz, 4);

    char zeichen = '?';
    datei.GetChar(1, zeichen);
    EXPECT_EQ(zeichen, '?');
    datei.GetChar(7, zeichen);
    EXPECT_EQ(zeichen, 'X');

    std::array<char, 9> fest{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i'};
    datei.GetFixedText(1, fest.data(), 9);
    EXPECT_EQ(std::string(fest.data(), 9), "abcdefghi");
    datei.GetFixedText(5, fest.data(), 9);
    EXPECT_EQ(std::string(fest.data(), 9), "ABCDEFGHI");
    datei.GetFixedText(6, fest.data(), 9);
    EXPECT_EQ(std::string(fest.data(), 9), "=1       ");

    // A pair reads both fields when either holds something.
    std::uint32_t erste = 1;
    std::uint32_t zweite = 2;
    EXPECT_EQ(Zeile(",,").GetZahlenPaar(1, erste, zweite, 0), 0);
    EXPECT_EQ(Zeile(",,").GetZahlenPaar(1, erste, zweite, 1), 1);
    EXPECT_EQ(erste, 1U);
    EXPECT_EQ(zweite, 2U);
    EXPECT_EQ(Zeile(",7,").GetZahlenPaar(1, erste, zweite, 0), 1);
    EXPECT_EQ(erste, 0U);
    EXPECT_EQ(zweite, 7U);
}

TEST(ImExFelderTest, DatesOutsideTheSchoolYearTakeItsLimits)
{
    testenv::SetSchuljahr(20240902, 20250630);
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    struct Fall {
        const char* zeile;
        int richtung;
        int ergebnis;
        int datum;  // yyyymmdd of the target
    };
    constexpr int kBeginn = CImExFile::kRichtungBeginn;
    constexpr int kEnde = CImExFile::kRichtungEnde;
    const Fall faelle[] = {
        {"20240902,", kBeginn, kBeginn, 20240902},  // on the start
        {"20240903,", kBeginn, 0, 20240903},
        {"20230101,", kBeginn, kBeginn, 20240902},
        {"20230101,", kEnde, 0, 20240902},  // another direction: the flag stays clear
        {"20250629,", kEnde, 0, 20250629},
        {"20250630,", kEnde, kEnde, 20250630},  // on the end
        {"20260101,", kBeginn, 0, 20250630},
        {",", kBeginn, 5, 20241111},  // empty: the flag passed in, the target kept
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        CDatum datum = testenv::Datum(20241111);
        EXPECT_EQ(Zeile(f.zeile).GetDate(1, datum, 5, f.richtung), f.ergebnis);
        EXPECT_EQ(datum, testenv::Datum(f.datum));
    }
    EXPECT_EQ(sj.m_Beginn, testenv::Datum(20240902));
    testenv::SetSchuljahr(0, 0);
}

class ImExFelderSchulTest : public SchulTest {};

TEST_F(ImExFelderSchulTest, ElementsAreLookedUpNotCreated)
{
    CElListe& klassen = Liste('K');
    const int anzahl = klassen.GetSize();
    EXPECT_EQ(Zeile(R"("1b",)").FindElement(1, klassen), m_Schule.k1b);
    EXPECT_EQ(Zeile(R"("9z",)").FindElement(1, klassen), nullptr);
    EXPECT_EQ(Zeile(",").FindElement(1, klassen), nullptr);
    m_Schule.k1a->m_nFlags2 |= CElement::kGeloescht;
    EXPECT_EQ(Zeile(R"("1a",)").FindElement(1, klassen), nullptr);
    EXPECT_EQ(klassen.GetSize(), anzahl);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

}  // namespace
