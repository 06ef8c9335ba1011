#include <gtest/gtest.h>

#include "base/kalender.h"
#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "base/wochentag.h"
#include "support/testenv.h"

namespace {

class TagInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWochentagOffset(1);
        testenv::SetSchuljahr(20050801, 20060731);
    }
    void TearDown() override { SetWochentagOffset(1); }
};

TEST_F(TagInfoTest, SpreadsOneDayIntoPartsAndTexts)
{
    CTagInfo info(38798);
    EXPECT_EQ(info.m_nJahr, 2006);
    EXPECT_EQ(info.m_nJahrKurz, 6);
    EXPECT_EQ(info.m_nMonat, 3);
    EXPECT_EQ(info.m_nMonatsTag, 22);
    EXPECT_EQ(info.m_strYmd, "20060322");
    EXPECT_EQ(info.m_strKurz, "22.3.");
    EXPECT_EQ(info.m_strMittel, "22.3.06");
    EXPECT_EQ(info.m_strLang, "22.3.2006");
    EXPECT_EQ(info.m_strMonat, "März");
    EXPECT_EQ(info.m_nMonatsLaenge, 31);
    EXPECT_EQ(info.m_nWochentag, 3);
    EXPECT_EQ(info.m_strWochentag, "Mittwoch");
    EXPECT_EQ(info.m_strWochentagKurz, "Mi");
    EXPECT_EQ(info.m_nKW, 12);
    EXPECT_EQ(info.m_Datum.m_nYmd, 20060322);
}

TEST_F(TagInfoTest, CalendarWeeksAtTheTurnOfTheYear)
{
    struct Fall {
        int jahr, monat, tag, offset, kw;
    };
    const Fall faelle[] = {
        {2006, 1, 1, 1, 52},  {2008, 12, 31, 1, 1}, {2004, 12, 31, 1, 53}, {2005, 1, 3, 1, 1},
        {2010, 1, 3, 1, 53},  {2010, 1, 4, 1, 1},   {2006, 1, 2, 1, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.jahr * 10000 + f.monat * 100 + f.tag);
        SetWochentagOffset(f.offset);
        CTagInfo info(TagAusTeilen(f.jahr, f.monat, f.tag));
        EXPECT_EQ(info.m_nKW, f.kw);
    }
}

TEST_F(TagInfoTest, MonthLengths)
{
    EXPECT_EQ(CTagInfo(TagAusTeilen(2000, 2, 29)).m_nMonatsLaenge, 29);
    EXPECT_EQ(CTagInfo(TagAusTeilen(2006, 2, 28)).m_nMonatsLaenge, 28);
    EXPECT_EQ(CTagInfo(TagAusTeilen(1900, 2, 1)).m_nMonatsLaenge, 29);
}

TEST_F(TagInfoTest, PositionAgainstTheSchoolYear)
{
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    const int s = sj.m_Beginn.GetTag();

    CTagInfo vorher(s - 1);
    EXPECT_EQ(vorher.m_nFlags, CTagInfo::kVorSchuljahr);
    EXPECT_EQ(vorher.m_pKalTag, nullptr);

    CTagInfo nachher(sj.m_Ende.GetTag() + 1);
    EXPECT_EQ(nachher.m_nFlags, CTagInfo::kNachSchuljahr);

    CTagInfo schultag(s);
    EXPECT_EQ(schultag.m_nFlags, CTagInfo::kSchultag);
    EXPECT_EQ(schultag.m_pKalTag, &sj.m_aKalender[0]);
    EXPECT_EQ(schultag.m_nSchulwoche, 1);

    // A holiday inside the school year is neither a school day nor outside.
    AktuellesSchuljahr().m_aKalender[1].m_nFlags = 0x02 | 0x04;
    AktuellesSchuljahr().m_aKalender[1].m_nPeriode = 2;
    CTagInfo ferien(s + 1);
    EXPECT_EQ(ferien.m_nFlags, 0);
    EXPECT_EQ(ferien.m_nPeriode, 2);
}

TEST_F(TagInfoTest, SchoolWeekBeforeTheFirstWeekIsZero)
{
    const int f = AktuellesSchuljahr().m_ErsteWoche.GetTag();
    EXPECT_EQ(CTagInfo(f - 1).m_nSchulwoche, 1);  // the six days before count as week 1
    EXPECT_EQ(CTagInfo(f - 7).m_nSchulwoche, 0);
    EXPECT_EQ(CTagInfo(f + 14).m_nSchulwoche, 3);
}

TEST_F(TagInfoTest, DayZeroShowsBlankAndStarForms)
{
    CTagInfo info(38798);
    info.SetTag(0);
    EXPECT_EQ(info.m_strYmd, "        ");
    EXPECT_EQ(info.m_strKurz, "**.**.");
    EXPECT_EQ(info.m_strMittel, "**.**.**");
    EXPECT_EQ(info.m_strLang, "**.**.****");

    CTagInfo neu;
    neu.SetTag(0);  // unchanged day: the new object keeps its empty texts
    EXPECT_EQ(neu.m_strKurz, "");
}

TEST_F(TagInfoTest, UnchangedDayIsNotRecomputed)
{
    CTagInfo info(38798);
    info.m_strLang = "marker";
    info.SetTag(38798);
    EXPECT_EQ(info.m_strLang, "marker");
    info.SetTag(38799);
    EXPECT_EQ(info.m_strLang, "23.3.2006");
}

TEST_F(TagInfoTest, WeekTypeLetters)
{
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    const int s = sj.m_Beginn.GetTag();
    EXPECT_EQ(CTagInfo(s).m_cWochenTyp, ' ');  // one week type

    sj.m_nWochenTypen = 2;
    sj.m_aKalender[7].m_nWochenTyp = 2;
    EXPECT_EQ(CTagInfo(s).m_cWochenTyp, 'A');
    EXPECT_EQ(CTagInfo(s + 7).m_cWochenTyp, 'B');
    EXPECT_EQ(CTagInfo(s - 3).m_cWochenTyp, 'A');  // no calendar record
}

TEST_F(TagInfoTest, WeekdayNamesFollowTheOffset)
{
    SetWochentagOffset(7);
    CTagInfo sonntag(38718);
    EXPECT_EQ(sonntag.m_nWochentag, 1);
    EXPECT_EQ(sonntag.m_strWochentag, "Sonntag");
    EXPECT_EQ(sonntag.m_strWochentagKurz, "So");
}

}  // namespace
