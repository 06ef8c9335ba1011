#include <gtest/gtest.h>

#include <string>

#include "base/datum.h"
#include "base/kalender.h"
#include "base/schuljahrbasis.h"
#include "base/wochentag.h"
#include "support/testenv.h"

namespace {

class DatumTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWochentagOffset(1);
        testenv::SetSchuljahr(20050801, 20060731);
        testenv::Meldungen().Clear();
    }
    void TearDown() override { SetWochentagOffset(1); }

    static const std::vector<MeldungBox>& Boxes() { return testenv::Meldungen().boxes; }
};

TEST(Tagnummer, KnownDaysBothWays)
{
    struct Fall {
        int jahr, monat, tag, nummer;
    };
    // Every year divisible by 4 is a leap year, 1900 included.
    const Fall faelle[] = {
        {1900, 1, 1, 1},         {1900, 2, 29, 60},       {1900, 3, 1, 61},
        {2000, 1, 1, 36526},     {2000, 2, 29, 36585},    {2006, 1, 1, 38718},
        {2006, 3, 22, 38798},    {2099, 12, 31, 73050},   {2004, 12, 31, 38352},
        {2005, 1, 1, 38353},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nummer);
        EXPECT_EQ(TagAusTeilen(f.jahr, f.monat, f.tag), f.nummer);
        const TagZerlegung z = ZerlegeTag(f.nummer);
        EXPECT_EQ(z.jahr, f.jahr);
        EXPECT_EQ(z.monat, f.monat);
        EXPECT_EQ(z.tag, f.tag);
        EXPECT_EQ(TagToYmd(f.nummer), f.jahr * 10000 + f.monat * 100 + f.tag);
    }
    EXPECT_EQ(TagToYmd(0), 0);
}

TEST(Tagnummer, DecompositionRoundTripsEveryDay)
{
    for (int n = 1; n <= 73050; ++n) {
        const TagZerlegung z = ZerlegeTag(n);
        ASSERT_EQ(TagAusTeilen(z.jahr, z.monat, z.tag), n) << n;
        ASSERT_GE(z.tag, 1);
        ASSERT_LE(z.tag, z.monatsLaenge);
    }
}

TEST(Tagnummer, WeekdayFollowsOffset)
{
    // Day 38718 is Sunday 1 January 2006; 38717 is Saturday 31 December 2005.
    EXPECT_EQ(WochentagVon(38718, 1), 7);
    EXPECT_EQ(WochentagVon(38718, 7), 1);
    EXPECT_EQ(WochentagVon(38717, 7), 7);
    EXPECT_EQ(WochentagVon(38719, 1), 1);  // Monday
    for (int k = 1; k <= 9; ++k) {
        for (int n = 61; n < 61 + 14; ++n) {
            const int w = WochentagVon(n, k);
            EXPECT_GE(w, 1);
            EXPECT_LE(w, 7);
        }
    }
}

TEST_F(DatumTest, DigitFieldsOfEightSixAndFourCharacters)
{
    struct Fall {
        const char* feld;
        int ymd;
    };
    const Fall faelle[] = {
        {"20000229", 20000229}, {"19000229", 19000229}, {"050301", 20050301}, {"500301", 19500301},
        {"491231", 20491231},   {" 3 1", 20060301},     {"0815", 20050815},   {"0801", 20050801},
        {"0731", 20060731},     {"2006 3 5", 20060305},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        CDatum datum;
        EXPECT_EQ(datum.FromDigits(f.feld, static_cast<int>(std::char_traits<char>::length(f.feld))), 0);
        EXPECT_EQ(datum.GetYmd(), f.ymd);
        EXPECT_EQ(datum.m_nYmdTag, datum.GetTag());
    }
    EXPECT_TRUE(Boxes().empty());
    CDatum datum;
    datum.FromDigits("20000229", 8);
    EXPECT_EQ(datum.GetTag(), 36585);
}

TEST_F(DatumTest, DigitFieldErrorsShowTheirTextAndEmptyTheDate)
{
    struct Fall {
        const char* feld;
        int fehler;
        const char* text;
    };
    const Fall faelle[] = {
        {"20010229", 5, "Datumfehler: Tag"},   {"20061301", 4, "Datumfehler: Monat"},
        {"20060132", 5, "Datumfehler: Tag"},   {"20060100", 5, "Datumfehler: Tag"},
        {"20x60101", 3, "Datumfehler: Jahr"},  {"2006x101", 4, "Datumfehler: Monat"},
        {"2x06010x", 5, "Datumfehler: Tag"},  // the invalid character found last counts
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        testenv::Meldungen().Clear();
        CDatum datum = CDatum::FromTag(38798);
        EXPECT_EQ(datum.FromDigits(f.feld, 8), f.fehler);
        EXPECT_TRUE(datum.IsEmpty());
        EXPECT_EQ(datum.m_nYmd, 0);
        ASSERT_EQ(Boxes().size(), 1U);
        EXPECT_EQ(Boxes()[0].text, std::string(f.text) + "\n" + f.feld);
    }
}

TEST_F(DatumTest, MonthZeroGivesAnEmptyDateWithoutMessage)
{
    CDatum datum = CDatum::FromTag(38798);
    EXPECT_EQ(datum.FromDigits("2006x000", 8), 0);
    EXPECT_TRUE(datum.IsEmpty());
    EXPECT_EQ(datum.m_nYmd, 0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(DatumTest, BlankFixedFieldTakesTheFlaggedDefaultAndMarksTheSchoolYear)
{
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    CDatum datum;
    datum.FromFixedText("        ", 8, 1);
    EXPECT_EQ(datum.GetTag(), sj.m_Beginn.GetTag());
    EXPECT_EQ(datum.m_nYmd, 20050801);
    EXPECT_NE(sj.m_nStatus & CSchuljahrBasis::kFeldLeer, 0);

    datum.FromFixedText("        ", 8, 2);
    EXPECT_EQ(datum.GetYmd(), 20060731);

    datum.FromFixedText("        ", 8, 0);
    EXPECT_TRUE(datum.IsEmpty());
    EXPECT_EQ(datum.m_nYmd, 0);

    datum.FromFixedText("20060322", 8, 0);
    EXPECT_EQ(datum.GetTag(), 38798);
    EXPECT_EQ(sj.m_nStatus & CSchuljahrBasis::kFeldLeer, 0);

    datum.FromFixedText("20061301", 8, 4);  // flag 4: silent
    EXPECT_TRUE(datum.IsEmpty());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(DatumTest, ValueOperations)
{
    CDatum a = CDatum::FromTag(38798);
    CDatum b = CDatum::FromTag(38718);
    CDatum leer;
    EXPECT_EQ(CompareDatum(a, a), 1);
    EXPECT_EQ(CompareDatum(b, a), 81);
    EXPECT_EQ(CompareDatum(leer, a), 0);
    EXPECT_EQ(CompareDatum(a, leer), 0);

    CDatum m;
    m.SetMax(a, leer);
    EXPECT_EQ(m.GetTag(), 38798);
    m.SetMin(a, leer);
    EXPECT_TRUE(m.IsEmpty());

    leer.AddTage(5);
    EXPECT_TRUE(leer.IsEmpty());
    a.AddTage(10);
    EXPECT_EQ(a.m_nYmd, 20060401);

    a.Swap(b);
    EXPECT_EQ(a.GetTag(), 38718);
    EXPECT_EQ(b.GetYmd(), 20060401);

    // The cached number follows the day when only m_nTag was moved.
    CDatum c = CDatum::FromTag(38798);
    c.m_nTag = 38799;
    EXPECT_EQ(c.GetYmd(), 20060323);
    EXPECT_EQ(c.YmdText(), "20060323");

    c.Clear();
    EXPECT_TRUE(c.IsEmpty());
    EXPECT_EQ(c.m_nYmd, 20060323);  // Clear leaves the other fields
    c.Reset();
    EXPECT_EQ(c.m_nYmd, 0);
}

TEST_F(DatumTest, SetFromNumbers)
{
    CDatum datum;
    datum.Set(20060322, 1);
    EXPECT_EQ(datum.GetTag(), 38798);
    datum.Set(38718, 0);
    EXPECT_EQ(datum.m_nYmd, 20060101);
    datum.Set(0, 1);
    EXPECT_TRUE(datum.IsEmpty());
    EXPECT_EQ(datum.m_nYmdTag, 0);
}

TEST_F(DatumTest, WeekMovesAndWeekdays)
{
    CDatum sonntag = CDatum::FromTag(38718);
    EXPECT_EQ(sonntag.GetWochentag(), 7);
    CDatum ende = sonntag;
    ende.ToWochenEnde();
    EXPECT_EQ(ende.GetTag(), 38718);  // already weekday 7
    EXPECT_EQ(sonntag.ToWochenAnfang(), 7);
    EXPECT_EQ(sonntag.GetTag(), 38712);  // Monday 26 December 2005

    CDatum montag = CDatum::FromTag(38719);
    EXPECT_EQ(montag.ToWochenAnfang(), 1);
    EXPECT_EQ(montag.GetTag(), 38719);

    CDatum leer;
    leer.ToWochenAnfang();
    EXPECT_TRUE(leer.IsEmpty());
    leer.ToWochenEnde();
    EXPECT_TRUE(leer.IsEmpty());

    SetWochentagOffset(7);
    EXPECT_EQ(CDatum::FromTag(38718).GetWochentag(), 1);
    EXPECT_EQ(CDatum::FromTag(38717).GetWochentag(), 7);
}

TEST_F(DatumTest, SchoolWeeksSchoolDaysAndPeriods)
{
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    // 1 August 2005 is a Monday, so the first school week starts on it.
    EXPECT_EQ(sj.m_ErsteWoche.GetYmd(), 20050801);
    EXPECT_EQ(CDatum::FromTag(sj.m_Beginn.GetTag()).GetSchulwoche(), 1);
    EXPECT_EQ(CDatum::FromTag(sj.m_Beginn.GetTag() + 7).GetSchulwoche(), 2);
    EXPECT_EQ(CDatum::FromTag(sj.m_Beginn.GetTag() - 1).GetSchulwoche(), 0);
    EXPECT_EQ(CDatum::FromTag(sj.m_LetzteWoche.GetTag() + 6).GetSchulwoche(), sj.m_nSchulwochen);
    EXPECT_EQ(CDatum::FromTag(sj.m_LetzteWoche.GetTag() + 7).GetSchulwoche(), 0);

    EXPECT_TRUE(CDatum::FromTag(sj.m_Beginn.GetTag()).IstSchultag());
    EXPECT_FALSE(CDatum::FromTag(sj.m_Beginn.GetTag() + 5).IstSchultag());  // Saturday
    EXPECT_FALSE(CDatum::FromTag(sj.m_Beginn.GetTag() - 1).IstSchultag());

    auto& kalender = AktuellesSchuljahr().m_aKalender;
    kalender[2].m_nPeriode = 3;
    EXPECT_EQ(CDatum::FromTag(sj.m_Beginn.GetTag() + 2).GetPeriode(), 3);
    EXPECT_EQ(CDatum::FromTag(sj.m_Ende.GetTag() + 1).GetPeriode(), 0);
}

TEST_F(DatumTest, ClampToSchoolYearAndWeeks)
{
    testenv::SetSchuljahr(20050803, 20060630);  // starts on a Wednesday
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    struct Fall {
        int tag;
        int flags;
        int erwartet;
        const char* meldung;
    };
    const int s = sj.m_Beginn.GetTag();
    const int e = sj.m_Ende.GetTag();
    const int f = sj.m_ErsteWoche.GetTag();
    const int l6 = sj.m_LetzteWoche.GetTag() + 6;
    const Fall faelle[] = {
        {s - 10, 1 | 8, s, nullptr},
        {e + 10, 1 | 8, e, nullptr},
        {s - 10, 2 | 8, f, nullptr},
        {e + 10, 2 | 8, l6, nullptr},
        {s - 1, 1 | 4 | 8, s, "Vor Schulbeginn"},
        {e + 1, 1 | 4 | 8, e, "Nach Schulende"},
        {s - 1, 1 | 4, s - 1, "Vor Schulbeginn"},  // without flag 8 nothing is stored
        {s + 3, 1 | 2 | 4 | 8, s + 3, nullptr},
        {0, 1 | 8, s, nullptr},                    // an empty date counts as day 0
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.tag);
        testenv::Meldungen().Clear();
        CDatum datum = CDatum::FromTag(fall.tag);
        EXPECT_EQ(datum.Clamp(fall.flags), 1);
        EXPECT_EQ(datum.GetTag(), fall.erwartet);
        if (fall.meldung == nullptr) {
            EXPECT_TRUE(Boxes().empty());
        } else {
            ASSERT_EQ(Boxes().size(), 1U);
            EXPECT_EQ(Boxes()[0].text, fall.meldung);
        }
    }
}

TEST_F(DatumTest, TagFromParts)
{
    EXPECT_EQ(TagFromParts(29, 2, 1900, 0), 60);
    EXPECT_EQ(TagFromParts(1, 1, 1899, 0), 0);
    EXPECT_TRUE(Boxes().empty());  // silent without flag 1

    EXPECT_EQ(TagFromParts(1, 1, 1899, 1), 0);
    ASSERT_EQ(Boxes().size(), 1U);
    EXPECT_EQ(Boxes()[0].text, "Datumfehler: Jahr\n1899 1 1");

    struct Fall {
        int tag, monat, jahr, flags, erwartet;
    };
    const Fall faelle[] = {
        {22, 3, 2006, 0, 38798},
        {31, 2, 2006, 0, 0},   // beyond the month
        {0, 3, 2006, 0, 0},    {32, 3, 2006, 0, 0}, {1, 13, 2006, 0, 0}, {1, 1, 2101, 0, 0},
        {31, 7, 2005, 2, 0},   // before the first school week
        {1, 8, 2006, 2, 0},    // after the end
        {1, 8, 2005, 2, TagAusTeilen(2005, 8, 1)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tag * 1000000 + f.monat * 10000 + f.jahr);
        EXPECT_EQ(TagFromParts(f.tag, f.monat, f.jahr, f.flags), f.erwartet);
    }
}

TEST_F(DatumTest, ParseInputInfersTheYearFromTheSchoolYear)
{
    struct Fall {
        const char* text;
        int flags;
        int ergebnis;
        int ymd;  // the date afterwards
    };
    const int vorher = 20060322;
    const Fall faelle[] = {
        {"24.12.", 0, 1, 20051224},    {"15.3.", 0, 1, 20060315},   {"31.2.", 1, 0, vorher},
        {"1.9.05", 0, 1, 20050901},    {"1/9/2005", 0, 1, 20050901}, {"3.4.06", 0, 1, 20060403},
        {"10.8.99", 1 | 2, 1, 19990810}, {"10..", 1, 1, 20060310},   // no month: month and year of the date
        {"1.8.2006", 1, 0, vorher},    // after the school year
        {"1.8.2006", 1 | 2, 1, 20060801},
        {"1.2.20.06", 0, 1, 20060201}, // all digits after the second separator are the year
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        CDatum datum;
        datum.Set(vorher, 1);
        EXPECT_EQ(datum.ParseInput(f.text, f.flags), f.ergebnis);
        EXPECT_EQ(datum.GetYmd(), f.ymd);
    }
}

TEST_F(DatumTest, ParseInputMessagesFollowFlagOne)
{
    CDatum datum;
    datum.Set(20060322, 1);
    EXPECT_EQ(datum.ParseInput("31.2.", 0), 0);
    ASSERT_EQ(Boxes().size(), 1U);
    EXPECT_EQ(Boxes()[0].text, "Datumfehler: Tag\n2006 231");
}

TEST_F(DatumTest, NormalizeCarriesDatesIntoTheNextSchoolYear)
{
    testenv::SetSchuljahr(20040801, 20050731);
    CSchuljahrBasis alt = AktuellesSchuljahr();
    testenv::SetSchuljahr(20050801, 20060731);
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    sj.m_VorBeginn = alt.m_Beginn;
    sj.m_VorEnde = alt.m_Ende;
    sj.m_nJahresVerschiebung = 1;

    struct Fall {
        int vorherYmd;
        bool reset;
        int flags;
        int nachherYmd;
    };
    const Fall faelle[] = {
        {20040229, false, 0, 20050801},  // 29.2. -> 28.2.2005 lies before the new start
        {20041015, false, 0, 20051015},
        {20050228, false, 0, 20060228},
        {20040801, false, 0, 20050801},  // the previous start
        {20050731, false, 0, 20060731},  // the previous end
        {20041015, true, 0, 20050801},
        {20041015, true, 2, 20060731},
        {0, false, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.vorherYmd);
        CDatum datum;
        if (f.vorherYmd != 0) datum.Set(f.vorherYmd, 1);
        datum.Normalize(f.reset, f.flags);
        EXPECT_EQ(datum.GetYmd(), f.nachherYmd);
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(DatumTest, NormalizeTurnsTwentyNinthOfFebruaryIntoTwentyEighth)
{
    testenv::SetSchuljahr(20040801, 20050731);
    CSchuljahrBasis alt = AktuellesSchuljahr();
    testenv::SetSchuljahr(20040901, 20050831);
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    sj.m_VorBeginn = alt.m_Beginn;
    sj.m_VorEnde = alt.m_Ende;
    // A shift of one year moves 29 February 2004 to 28 February 2005, which
    // this school year holds.
    sj.m_nJahresVerschiebung = 1;
    CDatum datum;
    datum.Set(20040229, 1);
    datum.Normalize(false, 0);
    EXPECT_EQ(datum.GetYmd(), 20050228);
}

TEST_F(DatumTest, ToCTimeIsLocalMidnight)
{
    const std::time_t zeit = CDatum::FromTag(38798).ToCTime();
    std::tm teile{};
    localtime_r(&zeit, &teile);
    EXPECT_EQ(teile.tm_year, 106);
    EXPECT_EQ(teile.tm_mon, 2);
    EXPECT_EQ(teile.tm_mday, 22);
    EXPECT_EQ(CDatum().ToCTime(), 0);
}

}  // namespace

namespace {

// Date fields of six characters take 1950-2049; the school-year header
// texts of six characters use their own rule (80-99 are 19xx), which the
// school year keeps. Both rules stay where they are.
TEST(Datumsfeld, SixCharacterFieldsSwitchCenturyAtFiftyNotAtEightyAsSchoolYearTextsDo)
{
    testenv::SetSchuljahr(20050801, 20060731);
    struct Fall {
        const char* feld;
        int ymd;
    };
    const Fall faelle[] = {{"490101", 20490101}, {"500101", 19500101}, {"790101", 19790101}, {"850101", 19850101}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        CDatum datum;
        datum.FromDigits(f.feld, 6);
        EXPECT_EQ(datum.GetYmd(), f.ymd);
    }
}

}  // namespace
