// The lesson-free days of a range as one line: whole free school days only,
// in day order, nothing outside the school year.

#include <gtest/gtest.h>

#include <vector>

#include "calendar/kalender.h"
#include "calendar/unterrichtsfrei.h"
#include "support/fixture.h"
#include "support/kalenderuhr.h"
#include "support/testenv.h"

namespace {

int UfTag(int ymd) { return testenv::Datum(ymd).GetTag(); }

class UnterrichtsfreiTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetZeitraster(5, 8);
        // A public holiday on Thursday 3 October, autumn holidays 28-31
        // October 2024.
        testenv::SetSchuljahr(20240902, 20250630, 0, {{20241003, 20241003, true}, {20241028, 20241031, false}});
        CKalender& kalender = TheKalender();
        kalender.SetUhr([] { return testenv::Mittag(2030, 10, 15); });
        kalender.Build();
        kalender.UpdateTagFlags();
    }
    void TearDown() override
    {
        TheKalender().DeleteTage();
        testenv::SetSchuljahr(0, 0);
        testenv::SetZeitraster(0, 0);
        SchulTest::TearDown();
    }
};

TEST_F(UnterrichtsfreiTest, NamesTheFreeSchoolDaysOfTheRange)
{
    // Free periods of a day do not make it lesson-free.
    TheKalender().GetTag(UfTag(20241001))->m_FreieStunden = {5, 6};
    struct Fall {
        int von;
        int bis;
        const char* text;
    };
    const Fall faelle[] = {
        {20240930, 20241006, "Do 3.10."},
        {20241028, 20241103, "Mo 28.10., Di 29.10., Mi 30.10., Do 31.10."},
        {20241031, 20241031, "Do 31.10."},
        {20240909, 20240915, ""},
        {20241006, 20240930, ""},
        // Before the school year.
        {20240826, 20240901, ""},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(UnterrichtsfreiText(UfTag(fall.von), UfTag(fall.bis)), fall.text) << fall.von;
    }
}

}  // namespace
