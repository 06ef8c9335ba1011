// The minute scale of timetable days: the shown part of each day and its
// place on the minute axis.

#include <gtest/gtest.h>

#include <memory>

#include <vector>

#include "base/zeitbereich.h"
#include "model/zeitraster.h"
#include "support/testenv.h"
#include "timetable/stp.h"
#include "timetable/stpminutenskala.h"

namespace {

// A week of 5 days of 6 periods, each day from 450 to 900 (Friday only to
// 600), the school day from 450 to 900.
class StpMinutenSkalaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::SetZeitraster(5, 6);
        CZeitraster& raster = TheZeitraster();
        for (int tag = 1; tag <= 5; ++tag) {
            auto& bereich = raster.m_aTage[static_cast<std::size_t>(tag)].m_aBereich;
            bereich[0] = 450;
            bereich[1] = static_cast<std::int16_t>(tag == 5 ? 600 : 900);
        }
        raster.m_nTagBeginn = 450;
        raster.m_nTagEnde = 900;
    }
    void TearDown() override { testenv::SetZeitraster(0, 0); }

    // A format of the form showing 480 to 780 on all days.
    static std::unique_ptr<CStp> Format(int form)
    {
        auto format = std::make_unique<CStp>('K', form);
        CStp& stp = *format;
        stp.m_nErsteMinute = 480;
        stp.m_nLetzteMinute = 780;
        stp.m_nMinErsteStunde = 1;
        stp.m_nMinLetzteStunde = 30;
        return format;
    }
};

TEST_F(StpMinutenSkalaTest, OverviewDaysFollowEachOther)
{
    const std::unique_ptr<CStp> stpBesitz = Format(30);
    CStp& stp = *stpBesitz;
    CStpMinutenSkala skala(&stp, nullptr);
    skala.Berechne();
    EXPECT_TRUE(stp.m_bMinutenZeilen);
    EXPECT_EQ(stp.m_nErsterTag, 1);
    EXPECT_EQ(stp.m_nLetzterTag, 5);
    for (int tag = 1; tag <= 4; ++tag) {
        const CStpMinutenSkala::Tag& zeile = skala.GetTagZeile(tag);
        EXPECT_EQ(zeile.nVon, 480);
        EXPECT_EQ(zeile.nBis, 780);
        EXPECT_EQ(zeile.nVorTag, (tag - 1) * 300);
        EXPECT_EQ(zeile.nBisTagEnde, tag * 300);
    }
    // Friday ends at 600.
    EXPECT_EQ(skala.GetTagZeile(5).nBisTagEnde, 1320);
    EXPECT_EQ(skala.m_nBisLetztemTag, 1320);
}

TEST_F(StpMinutenSkalaTest, SingleTimetableDaysShareOneSpan)
{
    const std::unique_ptr<CStp> stpBesitz = Format(1);
    CStp& stp = *stpBesitz;
    // Only Tuesday to Thursday shown.
    stp.m_nMinErsteStunde = 7;
    stp.m_nMinLetzteStunde = 24;
    CStpMinutenSkala skala(&stp, nullptr);
    skala.Berechne();
    EXPECT_EQ(stp.m_nErsterTag, 2);
    EXPECT_EQ(stp.m_nLetzterTag, 4);
    for (int tag = 1; tag <= 5; ++tag) {
        EXPECT_EQ(skala.GetTagZeile(tag).nVorTag, 0);
        EXPECT_EQ(skala.GetTagZeile(tag).nBisTagEnde, 300);
    }
    EXPECT_EQ(skala.m_nBisLetztemTag, 300);

    const std::unique_ptr<CStp> querBesitz = Format(20);

    CStp& quer = *querBesitz;
    CStpMinutenSkala skala20(&quer, nullptr);
    skala20.Berechne();
    EXPECT_FALSE(quer.m_bMinutenZeilen);
    EXPECT_FALSE(quer.m_bMinutenZeilen);
}

TEST_F(StpMinutenSkalaTest, RangeOutsideADayTakesNoRoom)
{
    // From 660 to 780 Friday (to 600) lies outside.
    const std::unique_ptr<CStp> stpBesitz = Format(30);
    CStp& stp = *stpBesitz;
    stp.m_nErsteMinute = 660;
    CStpMinutenSkala skala(&stp, nullptr);
    skala.Berechne();
    EXPECT_EQ(skala.TagMinuten(1), 120);
    EXPECT_EQ(skala.TagMinuten(5), -60);
    EXPECT_EQ(skala.GetTagZeile(5).nVorTag, skala.GetTagZeile(5).nBisTagEnde);
    EXPECT_EQ(skala.m_nBisLetztemTag, 480);
    // A range ending before it starts takes no room at all.
    stp.m_nLetzteMinute = 500;
    skala.Berechne();
    EXPECT_EQ(skala.m_nBisLetztemTag, 0);
}

TEST_F(StpMinutenSkalaTest, MinutesOfAValidityRange)
{
    testenv::SetSchuljahr(20250901, 20260630);
    const std::unique_ptr<CStp> stpBesitz = Format(30);
    CStp& stp = *stpBesitz;
    CStpMinutenSkala skala(&stp, nullptr);
    skala.Berechne();
    // Monday to Thursday 300 each, Friday 120.
    const int woche = 4 * 300 + 120;
    EXPECT_EQ(skala.SummeMinuten(CZeitbereich(), 1, 1, 5), woche);
    CZeitbereich dreiWochen;
    dreiWochen.m_Von = testenv::Datum(20250915);
    dreiWochen.m_Bis = testenv::Datum(20251005);
    dreiWochen.Recount();
    EXPECT_EQ(skala.SummeMinuten(dreiWochen, 0, 1, 5), 3 * woche);
    EXPECT_EQ(skala.SummeMinuten(dreiWochen, 0, 2, 3), 3 * 600);
    testenv::SetSchuljahr(0, 0);
}

TEST_F(StpMinutenSkalaTest, PlanningDialogScaleStopsAtADayWithoutTimes)
{
    auto& freitag = TheZeitraster().m_aTage[5].m_aBereich;
    freitag[0] = 0;
    freitag[1] = 0;
    CPDlgMinutenBereich dialog;
    dialog.nVonMinute = 500;
    dialog.nBisMinute = 800;
    CStpMinutenSkala skala(dialog);
    EXPECT_EQ(skala.GetTagZahl(), 4);
    EXPECT_EQ(skala.m_nLetzterTag, 5);
    EXPECT_EQ(skala.GetTagZeile(2).nFensterPosVon, 300);
    EXPECT_EQ(skala.m_nBisLetztemTag, 4 * 300);
    EXPECT_EQ(skala.m_nLetzterOffset, 4 * 300);
    EXPECT_EQ(TheZeitraster().GetTage(), 5) << "the program's grid keeps its days";

    // A range starting before the school day becomes the whole school day.
    CPDlgMinutenBereich frueh;
    frueh.nVonMinute = 400;
    frueh.nBisMinute = 700;
    CStpMinutenSkala ganz(frueh);
    EXPECT_EQ(frueh.nVonMinute, 450);
    EXPECT_EQ(frueh.nBisMinute, 900);
    EXPECT_EQ(ganz.GetTagZeile(1).nBisTagEnde, 450);
}

}  // namespace
