// The school-year calendar: one day per school-year day, the current day
// from the clock, free days and periods, the day change and the free marks
// of the calendar form.

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "base/datum.h"
#include "calendar/kalender.h"
#include "calendar/kalendertag.h"
#include "model/elliste.h"
#include "model/ferien.h"
#include "model/periodenverw.h"
#include "model/schuljahr.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/kalenderuhr.h"
#include "support/testenv.h"

namespace {

int Tag(int ymd) { return testenv::Datum(ymd).GetTag(); }

class KalenderTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetZeitraster(5, 8);
        Schuljahr(20240902, 20250630, {{20241223, 20250103, false}, {20241003, 20241003, true}});
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        TheKalender().DeleteTage();
        testenv::SetSchuljahr(0, 0);
        testenv::SetZeitraster(0, 0);
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    static void Schuljahr(int beginn, int ende, const std::vector<testenv::Ferien>& ferien = {})
    {
        testenv::SetSchuljahr(beginn, ende, 0, ferien);
        CKalender& kalender = TheKalender();
        kalender.SetUhr([] { return testenv::Mittag(2030, 10, 15); });
        kalender.Build();
        kalender.UpdateTagFlags();
    }
};

TEST_F(KalenderTest, OneDayObjectPerSchoolYearDayAndTheFirstForOthers)
{
    Schuljahr(20050801, 20060731);
    const CKalender& kalender = TheKalender();
    ASSERT_EQ(kalender.m_Tage.size(), 365U);
    EXPECT_EQ(kalender.m_Tage.front()->m_Datum.GetTag(), 38565);
    EXPECT_EQ(kalender.m_Tage.back()->m_Datum.GetYmd(), 20060731);
    EXPECT_EQ(kalender.GetTag(Tag(20051224))->m_Datum.GetYmd(), 20051224);
    for (const int ausserhalb : {Tag(20050731), Tag(20060801), 0}) {
        EXPECT_EQ(kalender.GetTag(ausserhalb), kalender.m_Tage.front().get()) << ausserhalb;
    }
    EXPECT_EQ(kalender.m_nSpaltenBreite, 550);
}

TEST_F(KalenderTest, TheCurrentDayIsTodaysMonthAndDayInTheSchoolYear)
{
    struct Fall {
        int beginn;
        int ende;
        std::time_t heute;
        int aktuell;
    };
    const Fall faelle[] = {
        {20050801, 20060731, testenv::Mittag(2031, 3, 15), 20060315},
        {20050801, 20060731, testenv::Mittag(2019, 11, 2), 20051102},
        // Between the end and the start: the first day.
        {20050901, 20060715, testenv::Mittag(2031, 8, 15), 20050901},
    };
    for (const Fall& fall : faelle) {
        testenv::SetSchuljahr(fall.beginn, fall.ende);
        CKalender& kalender = TheKalender();
        kalender.SetUhr([&fall] { return fall.heute; });
        kalender.Build();
        EXPECT_EQ(kalender.m_AktDatum.GetYmd(), fall.aktuell) << fall.beginn;
        EXPECT_EQ(GetKalenderTag().GetYmd(), fall.aktuell);
        EXPECT_EQ(kalender.m_AktTagInfo.m_Datum.GetYmd(), fall.aktuell);
        EXPECT_EQ(kalender.m_Flags, 0);
    }
}

TEST_F(KalenderTest, LessonFreeDaysAndPeriods)
{
    CKalender& kalender = TheKalender();
    kalender.GetTag(Tag(20240910))->m_FreieStunden = {5, 6};
    struct Fall {
        int ymd;
        int stunde;
        int optionen;
        bool frei;
    };
    const Fall faelle[] = {
        {20241003, 0, 0, true},   // public holiday
        {20241003, 0, CKalender::kOhneFeiertage, false},
        {20241227, 3, 0, true},   // holidays
        {20241227, 3, CKalender::kNurFeiertage, false},
        {20240907, 0, 0, true},   // Saturday
        {20240910, 0, 0, false},  // free periods do not free the day
        {20240910, 5, 0, true},
        {20240910, 4, 0, false},
        {20240910, 5, CKalender::kNurFeiertage, false},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(kalender.IstUnterrichtsfrei(Tag(fall.ymd), fall.stunde, fall.optionen), fall.frei)
            << fall.ymd << " " << fall.stunde << " " << fall.optionen;
    }
    EXPECT_TRUE(kalender.GetTag(Tag(20241003))->IstFeiertag());
    EXPECT_EQ(kalender.FreiTageText(Tag(20240909), Tag(20240910)), "Dienstag 5-6");
    EXPECT_EQ(kalender.FreiTageText(Tag(20240910), Tag(20240909)), "");
}

TEST_F(KalenderTest, ADayChangeIsRefusedOutsideTheYearTwiceAndDuringASwitch)
{
    CKalender& kalender = TheKalender();
    const int erster = kalender.m_AktDatum.GetTag();
    EXPECT_EQ(kalender.SetAktTag(Tag(20240901), nullptr, false), 0);
    EXPECT_EQ(kalender.m_AktDatum.GetTag(), erster);

    EXPECT_EQ(kalender.SetAktTag(Tag(20240910), nullptr, true), 0);
    EXPECT_EQ(kalender.m_AktDatum.GetYmd(), 20240910);
    EXPECT_EQ(kalender.m_VorDatum.GetTag(), erster);
    EXPECT_EQ(kalender.m_pAktTag, kalender.GetTag(Tag(20240910)));
    EXPECT_NE(kalender.m_Flags & CKalender::kTagGesetzt, 0);

    // The same day again is no change; after the window groups it is.
    EXPECT_EQ(kalender.SetAktTag(Tag(20240910), nullptr, false), 0);
    EXPECT_EQ(kalender.m_VorDatum.GetTag(), erster);
    kalender.MerkeTag();
    kalender.SetAktTag(Tag(20240911), nullptr, false);
    kalender.SetAktTagErneut();
    EXPECT_EQ(kalender.m_AktDatum.GetYmd(), 20240910);

    ThePeriodenVerw().m_nBeschaeftigt = 1;
    EXPECT_EQ(kalender.SetAktTag(Tag(20240912), nullptr, false), 0);
    ThePeriodenVerw().m_nBeschaeftigt = 0;
    EXPECT_EQ(kalender.m_AktDatum.GetYmd(), 20240910);
}

TEST_F(KalenderTest, MarkingADayFreeMakesASingleDayHoliday)
{
    CKalender& kalender = TheKalender();
    CElListe& ferien = TheFerienListe();
    testenv::NeueFerien("Weihnachten", 20241223, 20250103);
    const int vorher = ferien.GetSize();
    CKalTag& tag = *kalender.GetTag(Tag(20240911));
    tag.SetFreiTyp(true, true, tag.m_Datum.GetTag(), tag.m_Datum.GetTag());
    ASSERT_EQ(ferien.GetSize(), vorher + 1);
    const auto& neu = dynamic_cast<const CFerien&>(*ferien.GetAt(vorher));
    EXPECT_EQ(neu.m_strName, "11.9.");
    EXPECT_EQ(neu.m_strLangname, "11.9.2024");
    EXPECT_EQ(neu.m_nFlagF, 1);
    EXPECT_TRUE(tag.IstFeiertag() && tag.IstUnterrichtsfrei());
    kalender.UpdateTagFlags();
    EXPECT_TRUE(kalender.IstUnterrichtsfrei(Tag(20240911), 0, 0));

    // Clearing it deletes the entry; a day inside several days of holidays
    // keeps its holidays (message 22003).
    tag.SetFreiTyp(false, false, tag.m_Datum.GetTag(), tag.m_Datum.GetTag());
    EXPECT_TRUE(neu.IsGeloescht());
    CKalTag& weihnacht = *kalender.GetTag(Tag(20241227));
    weihnacht.SetFreiTyp(false, false, weihnacht.m_Datum.GetTag(), weihnacht.m_Datum.GetTag());
    kalender.UpdateTagFlags();
    EXPECT_TRUE(kalender.IstUnterrichtsfrei(Tag(20241227), 0, 0));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Mehrere unterrichtsfreie Tage\nbitte als Ferien eingeben.");
}

TEST_F(KalenderTest, WithoutTheHolidaysRightNothingChanges)
{
    DatenbankRecorder db;
    db.ohneRecht = 22;
    CKalTag& tag = *TheKalender().GetTag(Tag(20240911));
    const int vorher = TheFerienListe().GetSize();
    tag.SetFreiTyp(true, false, tag.m_Datum.GetTag(), tag.m_Datum.GetTag());
    EXPECT_EQ(TheFerienListe().GetSize(), vorher);
    EXPECT_FALSE(tag.IstUnterrichtsfrei());
}

}  // namespace
