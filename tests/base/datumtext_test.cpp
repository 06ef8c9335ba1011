#include <gtest/gtest.h>

#include <string>

#include "base/datumtext.h"
#include "base/kalender.h"
#include "base/wochentag.h"
#include "base/zellwert.h"
#include "support/testenv.h"

namespace {

class DatumTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWochentagOffset(1);
        testenv::SetSchuljahr(20050801, 20060731);
        testenv::Meldungen().Clear();
    }
    static int Tag(int jahr, int monat, int tag) { return TagAusTeilen(jahr, monat, tag); }
};

TEST_F(DatumTextTest, CompleteDateTextFillsEmptyParts)
{
    EXPECT_EQ(CompleteDateText("5.", "1.8.2005"), "5.8.2005");
    EXPECT_EQ(CompleteDateText("5-9", "1.8.2005"), "5.9.2005");
    EXPECT_EQ(CompleteDateText("", "1.8.2005"), "1.8.2005");
    EXPECT_EQ(CompleteDateText("1..2007", "3.4.2005"), "1.4.2007");
}

TEST_F(DatumTextTest, DatePartsTextTakesTheYearFromTheSchoolYear)
{
    const int start = Tag(2005, 8, 1);
    struct Fall {
        const char* text;
        const char* ymd;
    };
    const Fall faelle[] = {
        {"24.12.", "20051224"}, {"15.3.", "20060315"}, {"31.2.", "20050801"}, {"5.13.", "20050805"},
        {"5", "20050805"},      {"", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(DatePartsText(f.text, start, 0), f.ymd);
    }
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(DatumTextTest, ParseDateCellPresetsAndReportsChanges)
{
    CDatum datum = CDatum::FromTag(Tag(2005, 10, 1));
    EXPECT_EQ(ParseDateCell("  ", datum, 2), 1);
    EXPECT_EQ(datum.GetTag(), Tag(2006, 7, 31));

    EXPECT_EQ(ParseDateCell("24.12.", datum, 2), 0);
    EXPECT_EQ(datum.GetTag(), Tag(2005, 12, 24));

    EXPECT_EQ(ParseDateCell("1.8.", datum, 1), 0);
    EXPECT_EQ(datum.GetTag(), Tag(2005, 8, 1));

    datum = CDatum::FromTag(Tag(2005, 10, 1));
    EXPECT_EQ(ParseDateCell("3.9.", datum, 0), 0);
    EXPECT_EQ(datum.GetTag(), Tag(2005, 9, 3));
}

TEST_F(DatumTextTest, RangePeriodAndCellTexts)
{
    const CDatum mittwoch = CDatum::FromTag(Tag(2006, 3, 22));
    const CDatum freitag = CDatum::FromTag(Tag(2006, 3, 24));
    EXPECT_EQ(DateRangeText(mittwoch, freitag, 0), "22.3. - 24.3.");
    EXPECT_EQ(DateRangeText(mittwoch, mittwoch, 0), "22.3./Mi");
    EXPECT_EQ(DateRangeText(mittwoch, mittwoch, 1), "22.3./Mittwoch");
    EXPECT_EQ(DatePeriodText(mittwoch, 2), "22.3. / 2");

    CZellWert zelle;
    CellDateText(zelle, mittwoch, false, 0);
    EXPECT_EQ(zelle.m_strText, "22.3.");
    CellDateText(zelle, mittwoch, false, 1);
    EXPECT_EQ(zelle.m_strText, "22.3. Mi");
    CellDateText(zelle, mittwoch, true, 1);
    EXPECT_EQ(zelle.m_strText, "");
    zelle.m_nArt = CZellWert::kPersonenDatum;
    CellDateText(zelle, mittwoch, false, 0);
    EXPECT_EQ(zelle.m_strText, "22.3.2006");
}

}  // namespace
