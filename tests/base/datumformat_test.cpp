#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>

#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/datumformat.h"
#include "base/kalender.h"
#include "base/land.h"
#include "base/lokalzeit.h"
#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/tagelaeufe.h"
#include "base/wochentag.h"
#include "support/testenv.h"

namespace {

int Tag(int jahr, int monat, int tag) { return TagAusTeilen(jahr, monat, tag); }

using Laeufe = std::vector<std::pair<int, int>>;

// The first and last index of every run NextRun gives until it returns 0.
Laeufe AlleLaeufe(CTageLaeufe& laeufe)
{
    Laeufe ergebnis;
    int erster = -1;
    int letzter = -1;
    while (laeufe.NextRun(erster, letzter) == 1 && ergebnis.size() < 100) ergebnis.emplace_back(erster, letzter);
    return ergebnis;
}

class DatumFormatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWochentagOffset(1);
        testenv::SetSchuljahr(20050801, 20060731);
    }
    void TearDown() override { SetPeriodenZahl(1); }
};

TEST_F(DatumFormatTest, EightDigitDates)
{
    EXPECT_EQ(DateYmdText(Tag(2006, 3, 22), false), "20060322");
    EXPECT_EQ(DateYmdText(0, true), "20050801");
    EXPECT_EQ(DateYmdText(31, true), "20050901");

    int wochentag = 0;
    EXPECT_EQ(DateText(CDatum::FromTag(Tag(2006, 3, 22)), &wochentag), "20060322");
    EXPECT_EQ(wochentag, 3);
}

TEST_F(DatumFormatTest, TimeValuesRoundTripToTheDay)
{
    for (const int tag : {Tag(2006, 3, 22), Tag(2005, 8, 1), Tag(2006, 7, 31), Tag(2000, 2, 29)}) {
        SCOPED_TRACE(tag);
        const CDatum datum = CDatum::FromTag(tag);
        const std::time_t zeit = DateToCTime(datum);
        EXPECT_EQ(DateFromCTime(zeit).GetTag(), tag);
        EXPECT_EQ(DateFromCTime(zeit + 23 * 3600).GetTag(), tag);
    }
    EXPECT_TRUE(DateFromCTime(std::numeric_limits<std::time_t>::max()).IsEmpty());
}

TEST(DatumFormatTexte, ConvertDateText)
{
    struct Fall {
        const char* text;
        int modus;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {"20060322", 1, "22.03.2006"}, {"20060322", 3, "22032006"}, {"5.3.2006", 2, "20060305"},
        {"22.11.2006", 2, "20061122"}, {"5.3", 2, ""},              {"", 1, ""},
        {"", 2, ""},                   {"", 3, ""},                 {"20060322", 4, ""},
        {"2006", 1, "..2006"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.text) + " mode " + std::to_string(f.modus));
        EXPECT_EQ(ConvertDateText(f.text, f.modus), f.ergebnis);
    }
}

TEST(DatumFormatTexte, BuildDates)
{
    EXPECT_EQ(BuildDateToYmd("Mar  5 2006"), "20060305");
    EXPECT_EQ(BuildDateToYmd("Dec 24 2010"), "20101224");
    EXPECT_EQ(BuildDateToYmd("Xyz 24 2010"), "20100024");
    EXPECT_EQ(BuildDateToYmd("Mar"), "    030 ");
}

TEST(DatumFormatTexte, ClockTimes)
{
    EXPECT_EQ(HhmmText(8, 5), "0805");
    EXPECT_EQ(FiveMinuteText(0, false), "0300");
    EXPECT_EQ(FiveMinuteText(0, true), "0000");
    // 100 steps of five minutes are 8:20.
    EXPECT_EQ(FiveMinuteText(100, false), "1120");
    EXPECT_EQ(FiveMinuteText(100, true), "0820");
    EXPECT_EQ(FiveMinuteText(65536 + 12, true), "0100");

    struct Fall {
        int stunden, minuten, n, endeStunden, endeMinuten;
    };
    const Fall faelle[] = {
        {10, 50, 75, 12, 5}, {10, 5, -10, 9, 55}, {8, 0, 0, 8, 0}, {23, 59, 1, 24, 0}, {1, 0, 180, 4, 0},
    };
    for (const Fall& f : faelle) {
        int stunden = f.stunden;
        int minuten = f.minuten;
        AddMinutes(stunden, minuten, f.n);
        EXPECT_EQ(stunden, f.endeStunden);
        EXPECT_EQ(minuten, f.endeMinuten);
    }

    EXPECT_EQ(DigitChar(0), '0');
    EXPECT_EQ(DigitChar(9), '9');
    EXPECT_EQ(DigitChar(10), 'A');
    EXPECT_EQ(DigitChar(11), 'B');
    EXPECT_EQ(DigitChar(12), 'C');
}

TEST_F(DatumFormatTest, PeriodInForceOnADay)
{
    // From 1 February the second period is in force.
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    for (int tag = Tag(2006, 2, 1); tag <= Tag(2006, 7, 31); ++tag) {
        sj.m_aKalender[static_cast<std::size_t>(tag - Tag(2005, 8, 1))].m_nPeriode = 1;
    }
    EXPECT_EQ(GetPeriodeAmTag(Tag(2006, 3, 1)), -1);

    SetPeriodenZahl(2);
    EXPECT_EQ(GetPeriodeAmTag(Tag(2006, 1, 31)), 0);
    EXPECT_EQ(GetPeriodeAmTag(Tag(2006, 2, 1)), 1);
    EXPECT_EQ(GetPeriodeAmTag(Tag(2004, 1, 1)), 0);
    EXPECT_EQ(GetPeriodeAmTag(Tag(2007, 1, 1)), 1);

    // School week 1 begins on Monday 1 August 2005; week 27 on 30 January.
    EXPECT_EQ(GetPeriodeInWoche(27, 0), 0);
    EXPECT_EQ(GetPeriodeInWoche(27, 3), 1);
    EXPECT_EQ(GetPeriodeInWoche(27, 2), 0);
}

TEST_F(DatumFormatTest, DaysOfARangeAndTheirRuns)
{
    // Two weeks from Monday 1 August; Thursday 4 August is a holiday.
    testenv::SetSchuljahr(20050801, 20050814, 0, {{20050804, 20050804}});
    const CSchuljahrBasis& sj = AktuellesSchuljahr();

    CTageBits tage{};
    for (const int tag : {2, 3, 9}) {
        const CSjTag* kalender = sj.GetTagRecord(Tag(2005, 8, tag));
        ASSERT_NE(kalender, nullptr);
        tage[kalender->m_nWortIndex] |= kalender->m_nSchultagBit;
    }
    const std::string text = TageBitsText(tage);
    EXPECT_EQ(text, "011F0FF01000FF");

    CTageLaeufe laeufe(text);
    EXPECT_EQ(AlleLaeufe(laeufe), (Laeufe{{1, 3}, {8, 8}}));
}

TEST(TageLaeufeTest, RunsEndBeforeTheNextZeroOrAtTheEnd)
{
    CTageLaeufe laeufe("0011F1011");
    EXPECT_EQ(AlleLaeufe(laeufe), (Laeufe{{2, 5}, {7, 8}}));
    laeufe.Reset();
    EXPECT_EQ(AlleLaeufe(laeufe), (Laeufe{{2, 5}, {7, 8}}));

    CTageLaeufe endeMitF("10111FF");
    EXPECT_EQ(AlleLaeufe(endeMitF), (Laeufe{{0, 0}, {2, 6}}));
    CTageLaeufe ohne("0FF0");
    EXPECT_EQ(AlleLaeufe(ohne), Laeufe{});
}

// Points the user's locale (LC_ALL) at a name for one test and restores the
// environment after it.
class LocaleUmgebung {
public:
    explicit LocaleUmgebung(const char* name)
    {
        if (const char* alt = getenv("LC_ALL"); alt != nullptr) m_alt = alt;
        setenv("LC_ALL", name, 1);
    }
    ~LocaleUmgebung()
    {
        if (m_alt) {
            setenv("LC_ALL", m_alt->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
    }
    LocaleUmgebung(const LocaleUmgebung&) = delete;
    LocaleUmgebung& operator=(const LocaleUmgebung&) = delete;

private:
    std::optional<std::string> m_alt;
};

bool LocaleVorhanden(const char* name)
{
    const locale_t locale = newlocale(LC_TIME_MASK, name, locale_t{});
    if (locale == locale_t{}) return false;
    freelocale(locale);
    return true;
}

class LokalzeitTest : public ::testing::Test {
protected:
    // The tests run without a country unless they choose one.
    void SetUp() override
    {
        m_Land = GetLandKz();
        SetLandKz("  ");
    }
    void TearDown() override { SetLandKz(m_Land); }
    // Wednesday 22 March 2006, 13:45:30 local time.
    static std::time_t Zeitpunkt()
    {
        std::tm teile{};
        teile.tm_year = 106;
        teile.tm_mon = 2;
        teile.tm_mday = 22;
        teile.tm_hour = 13;
        teile.tm_min = 45;
        teile.tm_sec = 30;
        teile.tm_isdst = -1;
        return std::mktime(&teile);
    }

    std::string m_Land;
};

TEST_F(LokalzeitTest, TheCLocaleFormats)
{
    const LocaleUmgebung umgebung("C");
    EXPECT_EQ(LocaleDateText(Zeitpunkt(), 0), "03/22/06");
    EXPECT_EQ(LocaleDateText(Zeitpunkt(), kDatumKurz), "03/22/06");
    EXPECT_EQ(LocaleDateText(Zeitpunkt(), kDatumLang), "Wednesday, 03/22/2006");
    EXPECT_EQ(LocaleTimeText(Zeitpunkt(), 0), "13:45:30");
    EXPECT_EQ(LocaleTimeText(Zeitpunkt(), kZeitOhneSekunden), "13:45");
    EXPECT_EQ(LocaleTimeText(Zeitpunkt(), kZeitOhneMinuten), "13");
}

TEST_F(LokalzeitTest, FallbacksWhenTheUserLocaleIsMissing)
{
    const char* fehlt = "xx_YY.UTF-8";
    ASSERT_FALSE(LocaleVorhanden(fehlt));
    const LocaleUmgebung umgebung(fehlt);
    // The fallbacks run in the program's own locale, "C" in the tests.
    EXPECT_EQ(LocaleDateText(Zeitpunkt(), 0), "03/22/06");
    SetLandKz("DE");
    EXPECT_EQ(LocaleDateText(Zeitpunkt(), 0), "22.03.06");
    EXPECT_EQ(LocaleTimeText(Zeitpunkt(), kZeitOhneSekunden), "13:45:30");
}

TEST_F(LokalzeitTest, TimeValuesThatCannotBeBrokenDownGiveNoText)
{
    const std::time_t weit = std::numeric_limits<std::time_t>::max();
    EXPECT_FALSE(LokaleZeitteile(weit).has_value());
    EXPECT_EQ(LocaleDateText(weit, 0), "");
    EXPECT_EQ(LocaleTimeText(weit, 0), "");
}

TEST_F(LokalzeitTest, GermanLocale)
{
    if (!LocaleVorhanden("de_DE.UTF-8")) GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    const LocaleUmgebung umgebung("de_DE.UTF-8");
    EXPECT_EQ(LocaleDateText(Zeitpunkt(), 0), "22.03.2006");
    EXPECT_EQ(LocaleDateText(Zeitpunkt(), kDatumLang), "Mittwoch, 22.03.2006");
    EXPECT_EQ(LocaleTimeText(Zeitpunkt(), 0), "13:45:30");
}

TEST_F(LokalzeitTest, TwelveHourClockFlags)
{
    if (!LocaleVorhanden("en_US.UTF-8")) GTEST_SKIP() << "locale en_US.UTF-8 is not installed";
    const LocaleUmgebung umgebung("en_US.UTF-8");
    EXPECT_EQ(LocaleTimeText(Zeitpunkt(), 0), "01:45:30 PM");
    EXPECT_EQ(LocaleTimeText(Zeitpunkt(), kZeitOhneSekunden), "01:45 PM");
    EXPECT_EQ(LocaleTimeText(Zeitpunkt(), kZeitOhneTageszeit), "01:45:30");
    EXPECT_EQ(LocaleTimeText(Zeitpunkt(), kZeit24Stunden), "13:45:30");
    EXPECT_EQ(LocaleTimeText(Zeitpunkt(), kZeit24Stunden | kZeitOhneMinuten), "13");
}

}  // namespace
