// The range page's rules without a screen: which quick choices a format
// offers, the choices themselves, date steps with the week correction and
// its message, and storing the rows into the format.

#include <gtest/gtest.h>

#include <memory>

#include "support/testenv.h"
#include "timetable/einstwahlwerte.h"
#include "timetable/stp.h"

namespace {

int EwTag(int ymd) { return testenv::Datum(ymd).GetTag(); }

class EinstWahlWerteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::SetZeitraster(5, 6, 2);
        testenv::SetSchuljahr(20240902, 20250627);
        testenv::Meldungen().Clear();
        EinstWahlKorrekturen() = 0;
    }
    void TearDown() override
    {
        testenv::SetSchuljahr(0, 0);
        testenv::SetZeitraster(0, 0);
        testenv::Meldungen().Clear();
    }
    // A format of the code showing the week from 7 October 2024.
    static std::unique_ptr<CStp> Format(int format)
    {
        auto stp = std::make_unique<CStp>('K', format);
        stp->m_nVonTag = EwTag(20241007);
        stp->m_nBisTag = EwTag(20241013);
        stp->m_nOption2 = 1;  // one day
        return stp;
    }
    static SEinstWahlLage Perioden(int anzahl, int vonYmd, int bisYmd)
    {
        SEinstWahlLage lage;
        lage.nPerioden = anzahl;
        lage.periode = CPeriodenSpanne{testenv::Datum(vonYmd), testenv::Datum(bisYmd)};
        return lage;
    }
};

TEST_F(EinstWahlWerteTest, QuickChoicesOfferedByFormatAndPeriods)
{
    const auto zehn = Format(10);
    CEinstWahlWerte werte;
    werte.Laden(*zehn, SEinstWahlLage{});
    EXPECT_FALSE(werte.aAn[CEinstWahlWerte::kEinTag]);
    EXPECT_FALSE(werte.bEinTag);  // a stored one-day flag is cleared
    EXPECT_FALSE(werte.aSichtbar[CEinstWahlWerte::kPeriode]);  // a single period
    EXPECT_EQ(werte.aSchnell[CEinstWahlWerte::kWoche], CEinstWahlWerte::kGewaehlt);

    const auto zwanzig = Format(20);
    werte.Laden(*zwanzig, SEinstWahlLage{});
    EXPECT_TRUE(werte.aAn[CEinstWahlWerte::kEinTag]);
    EXPECT_EQ(werte.aSchnell[CEinstWahlWerte::kEinTag], CEinstWahlWerte::kGewaehlt);
    EXPECT_EQ(werte.aSchnell[CEinstWahlWerte::kWoche], CEinstWahlWerte::kNichtGewaehlt);

    struct SFall {
        int format;
        bool schuljahr;
    };
    for (const SFall fall : {SFall{1, false}, SFall{10, false}, SFall{11, true}, SFall{90, true}}) {
        const auto stp = Format(fall.format);
        werte.Laden(*stp, Perioden(2, 20240902, 20250131));
        EXPECT_EQ(werte.aAn[CEinstWahlWerte::kSchuljahr], fall.schuljahr) << fall.format;
        EXPECT_TRUE(werte.aAn[CEinstWahlWerte::kPeriode]);
        EXPECT_TRUE(werte.aSichtbar[CEinstWahlWerte::kPeriode]);
    }
    // A period of 5 days cannot be chosen whole; a stored flag goes.
    const auto kurz = Format(11);
    kurz->m_nOption1 = 1;
    werte.Laden(*kurz, Perioden(2, 20240902, 20240906));
    EXPECT_FALSE(werte.aAn[CEinstWahlWerte::kPeriode]);
    EXPECT_FALSE(werte.bGanzePeriode);
    kurz->m_nOption1 = 1;
    werte.Laden(*kurz, Perioden(2, 20240902, 20240907));
    EXPECT_TRUE(werte.bGanzePeriode);
    EXPECT_EQ(werte.nVonTag, EwTag(20240902));
    EXPECT_EQ(werte.nBisTag, EwTag(20240907));
}

TEST_F(EinstWahlWerteTest, QuickChoicesSetTheDates)
{
    const auto stp = Format(20);
    CEinstWahlWerte werte;
    werte.Laden(*stp, Perioden(2, 20250203, 20250627));
    werte.GanzesSchuljahr();
    EXPECT_EQ(werte.nVonTag, EwTag(20240902));
    EXPECT_EQ(werte.nBisTag, EwTag(20250627));
    EXPECT_EQ(werte.aSchnell[CEinstWahlWerte::kSchuljahr], CEinstWahlWerte::kGewaehlt);

    werte.EineWoche();  // from the first day: a week on
    EXPECT_EQ(werte.nBisTag, EwTag(20240908));
    werte.nVonTag = EwTag(20250625);
    werte.nBisTag = EwTag(20250627);
    werte.EineWoche();  // near the end: a week back from the to date
    EXPECT_EQ(werte.nVonTag, EwTag(20250621));

    werte.nVonTag = EwTag(20240801);  // before the school year
    werte.EinTag();
    EXPECT_EQ(werte.nVonTag, EwTag(20240902));
    EXPECT_EQ(werte.nBisTag, EwTag(20240902));
    EXPECT_TRUE(werte.bEinTag);

    werte.GanzePeriode();
    EXPECT_EQ(werte.nVonTag, EwTag(20250203));
    EXPECT_EQ(werte.nBisTag, EwTag(20250627));
    EXPECT_TRUE(werte.bGanzePeriode);
    EXPECT_FALSE(werte.bEinTag);

    werte.m_Lage.bVertretung = true;
    werte.GanzesSchuljahr();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text,
              "Im Modus Vertretungsplanung können nur Wochenstundenpläne gezeigt werden");
    EXPECT_EQ(werte.nVonTag, EwTag(20250203));  // nothing changed
}

TEST_F(EinstWahlWerteTest, DateChangesKeepAWeekAndCountCorrections)
{
    const auto stp = Format(10);
    CEinstWahlWerte werte;
    werte.Laden(*stp, SEinstWahlLage{});
    // A from date 3 days before the to date: the to date moves to from + 6.
    werte.NeuesVonDatum(EwTag(20241010));
    EXPECT_EQ(werte.nBisTag, EwTag(20241016));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    werte.NeuesBisDatum(EwTag(20241012));  // 2 days after the from date
    EXPECT_EQ(werte.nVonTag, EwTag(20241006));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    werte.NeuesVonDatum(EwTag(20241008));  // the third correction
    EXPECT_EQ(werte.nBisTag, EwTag(20241014));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text,
              "Der Zeitbereich muß mindestens eine Woche umfassen, Datum wurde korrigiert");
    werte.NeuesVonDatum(EwTag(20241015));
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    werte.NeuesVonDatum(EwTag(20241016));  // every second one from here
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 2U);
    // A range of more than a week is taken as it is.
    werte.NeuesBisDatum(EwTag(20241030));
    EXPECT_EQ(werte.nVonTag, EwTag(20241016));
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 2U);

    // The arrows step a week, inside the school year's weeks only.
    werte.Spin(false, 1);
    EXPECT_EQ(werte.nVonTag, EwTag(20241023));
    werte.nVonTag = EwTag(20240902);
    werte.Spin(false, -1);
    EXPECT_EQ(werte.nVonTag, EwTag(20240902));
}

TEST_F(EinstWahlWerteTest, StoreRefusesRowsOutOfOrder)
{
    const auto stp = Format(10);
    stp->m_nErstePeriode = 1;
    stp->m_nLetztePeriode = 6;
    CEinstWahlWerte werte;
    werte.Laden(*stp, SEinstWahlLage{});
    werte.aZeile1 = {5, 3};
    werte.aZeile2 = {2, 20};
    EXPECT_EQ(werte.Speichern(*stp, {"5.", "3."}, {"Mo-2", "Di-4"}), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Von-Wert höher als Bis-Wert\n5.  -  3.");
    EXPECT_EQ(stp->m_nErstePeriode, 1);

    werte.aZeile1 = {2, 5};
    werte.nVonTag = EwTag(20241104);
    werte.nBisTag = EwTag(20241110);
    EXPECT_EQ(werte.Speichern(*stp, {"2.", "5."}, {"Mo-2", "Di-4"}), 1);
    EXPECT_EQ(stp->m_nErstePeriode, 2);
    EXPECT_EQ(stp->m_nLetztePeriode, 5);
    EXPECT_EQ(stp->m_nErsteWochenStunde, 2);
    EXPECT_EQ(stp->m_nLetzteWochenStunde, 20);
    EXPECT_EQ(stp->m_nVonTag, EwTag(20241104));
    EXPECT_EQ(stp->m_nOption2, 0);
}

TEST_F(EinstWahlWerteTest, MinuteTimetableRowsAreTimesAndDays)
{
    const auto stp = Format(10);
    stp->m_nErsteMinute = 480;
    stp->m_nLetzteMinute = 780;
    stp->m_nErsterTag = 1;
    stp->m_nLetzterTag = 5;
    stp->m_nErstePeriode = 2;
    SEinstWahlLage minuten;
    minuten.bMinuten = true;
    CEinstWahlWerte werte;
    werte.Laden(*stp, minuten);
    EXPECT_EQ(werte.aZeile1, (std::array<int, 2>{480, 780}));
    EXPECT_EQ(werte.aZeile2, (std::array<int, 2>{1, 5}));
    werte.aZeile1 = {500, 720};
    werte.aZeile2 = {2, 3};
    EXPECT_EQ(werte.Speichern(*stp, {"8:20", "12:00"}, {"Di", "Mi"}), 1);
    EXPECT_EQ(stp->m_nErsteMinute, 500);
    EXPECT_EQ(stp->m_nLetzteMinute, 720);
    EXPECT_EQ(stp->m_nErsterTag, 2);
    EXPECT_EQ(stp->m_nLetzterTag, 3);
    EXPECT_EQ(stp->m_nErstePeriode, 2);  // the period row stays
}

TEST_F(EinstWahlWerteTest, DayInformationUnderADate)
{
    const auto drin = EinstWahlTagInfo(EwTag(20241009));
    EXPECT_EQ(drin[2], "6. Schulwoche");
    EXPECT_EQ(drin[3], "");
    EXPECT_EQ(EinstWahlTagInfo(EwTag(20240830))[3], "Vor Schulbeginn");
    EXPECT_EQ(EinstWahlTagInfo(EwTag(20250701))[3], "Nach Schulende");
}

}  // namespace
