#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/datum.h"
#include "base/schuljahrbasis.h"
#include "base/wochentag.h"
#include "base/zeitbereich.h"
#include "support/testenv.h"

namespace {

// Day number of a yyyymmdd date.
int TZeitbereich(int ymd) { return DatumFromText(std::to_string(ymd), 4).GetTag(); }

CZeitbereich Bereich(int vonYmd, int bisYmd, std::uint16_t wochentypen = CZeitbereich::kAlleWochentypen)
{
    CZeitbereich bereich;
    bereich.m_Von = CDatum::FromTag(TZeitbereich(vonYmd));
    bereich.m_Bis = CDatum::FromTag(TZeitbereich(bisYmd));
    bereich.m_nWochentypen = wochentypen;
    bereich.Recount();
    return bereich;
}

int g_nGewechselt = 0;
void Gewechselt() { ++g_nGewechselt; }

std::optional<CPeriodenSpanne> g_Periode;
std::optional<CPeriodenSpanne> Periode() { return g_Periode; }

// School year Monday 4 September 2023 to Friday 28 June 2024: 299 days, 43
// weeks, 215 school days Monday to Friday. The autumn holidays fill week 9;
// Tuesday 3 October is a holiday with flag letter F.
class ZeitbereichTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWochentagOffset(1);
        testenv::SetZeitraster(5, 6, 2);
        SetSchuljahr();
        g_nGewechselt = 0;
        m_pAlterHook = SetZeitbereichGewechseltFn(&Gewechselt);
    }
    void TearDown() override
    {
        SetZeitbereichGewechseltFn(m_pAlterHook);
        SetAktuellePeriodenSpanneFn(nullptr);
        testenv::SetSchuljahr(0, 0);
        testenv::SetZeitraster(0, 0);
    }
    static void SetSchuljahr(int beginn = 20230904, int wochenTypen = 0)
    {
        testenv::SetSchuljahr(beginn, 20240628, wochenTypen,
                              {{20231030, 20231103, false}, {20231003, 20231003, true}});
    }

    ZeitbereichGewechseltFn m_pAlterHook = nullptr;
};

TEST_F(ZeitbereichTest, CalendarNumbersSchoolDaysIntoWords)
{
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    // 32 school days fill word 0 (3 October is free); the 33rd opens word 1.
    const CSjTag* zweiundDreissig = sj.GetTagRecord(TZeitbereich(20231018));
    const CSjTag* dreiundDreissig = sj.GetTagRecord(TZeitbereich(20231019));
    ASSERT_NE(zweiundDreissig, nullptr);
    ASSERT_NE(dreiundDreissig, nullptr);
    EXPECT_EQ(zweiundDreissig->m_nWortIndex, 0);
    EXPECT_EQ(zweiundDreissig->m_nSchultagBit, 1U);
    EXPECT_EQ(dreiundDreissig->m_nWortIndex, 1);
    EXPECT_EQ(dreiundDreissig->m_nSchultagBit, 0x80000000U);
    // 209 school days (215 less the five autumn days and 3 October).
    EXPECT_EQ(sj.m_nSchultagWorte, 7);
    EXPECT_EQ(sj.GetTagRecord(TZeitbereich(20231003))->m_nFlags, 0x02 | 0x04 | 0x08);

    const CZeitbereich bereich = Bereich(20231018, 20231019);
    EXPECT_EQ(bereich.m_Schultage[0], 1U);
    EXPECT_EQ(bereich.m_Schultage[1], 0x80000000U);
    EXPECT_EQ(CountTageBits(bereich.m_Schultage), 2);
    EXPECT_TRUE(bereich.ContainsDay(TZeitbereich(20231019)));
    EXPECT_FALSE(bereich.ContainsDay(TZeitbereich(20231020)));
}

TEST_F(ZeitbereichTest, RecountCountsDaysAndWeeks)
{
    struct Fall {
        const char* name;
        int von, bis;
        std::uint16_t typen;
        int schultage, mitSonder, schulwochen, wochen, tage;
    };
    const Fall faelle[] = {
        {"whole year", 20230904, 20240628, 0xFFFF, 209, 210, 42, 43, 299},
        {"reaches past the year", 20230801, 20240731, 0xFFFF, 209, 210, 42, 43, 299},
        {"autumn holidays", 20231028, 20231105, 0xFFFF, 0, 0, 0, 1, 9},
        {"week with an F holiday", 20231002, 20231008, 0xFFFF, 4, 5, 1, 1, 7},
        {"the F holiday alone", 20231003, 20231003, 0xFFFF, 0, 1, 0, 0, 1},
        {"a weekend", 20231007, 20231008, 0xFFFF, 0, 0, 0, 0, 2},
        {"no week type", 20231002, 20231008, 0x0000, 0, 1, 0, 1, 7},
        {"to before from", 20231008, 20231002, 0xFFFF, 0, 0, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const CZeitbereich b = Bereich(f.von, f.bis, f.typen);
        EXPECT_EQ(b.m_nSchultage, f.schultage);
        EXPECT_EQ(b.m_nTageMitSonder, f.mitSonder);
        EXPECT_EQ(b.m_nSchulwochen, f.schulwochen);
        EXPECT_EQ(b.m_nWochen, f.wochen);
        EXPECT_EQ(b.m_nTage, f.tage);
        EXPECT_EQ(CountTageBits(b.m_Schultage), f.schultage);
    }
}

TEST_F(ZeitbereichTest, InterruptionsRemoveTheirDays)
{
    CZeitbereich bereich = Bereich(20231002, 20231015);
    bereich.m_Teilbereiche.push_back({CDatum::FromTag(TZeitbereich(20231009)), CDatum::FromTag(TZeitbereich(20231010))});
    bereich.Recount();
    EXPECT_EQ(bereich.m_nSchultage, 7);  // 4 in the first week, 3 in the second
    EXPECT_EQ(bereich.m_nTage, 12);
    EXPECT_FALSE(bereich.ContainsDay(TZeitbereich(20231009)));
    EXPECT_TRUE(bereich.ContainsDay(TZeitbereich(20231011)));

    bereich.m_Teilbereiche.push_back({CDatum::FromTag(TZeitbereich(20231001)), CDatum::FromTag(TZeitbereich(20231031))});
    bereich.Recount();
    EXPECT_EQ(bereich.m_nSchultage, 0);
    EXPECT_EQ(bereich.m_nTageMitSonder, 0);
    EXPECT_EQ(bereich.m_nSchulwochen, 0);
    EXPECT_EQ(bereich.m_nWochen, 0);
    EXPECT_EQ(bereich.m_nTage, 0);
    EXPECT_FALSE(AnyTageBit(bereich.m_Schultage));
    EXPECT_EQ(bereich.FirstDay(), 0);
    EXPECT_EQ(bereich.LastDay(), 0);
}

TEST_F(ZeitbereichTest, WeekTypesSelectTheirWeeks)
{
    SetSchuljahr(20230904, 2);
    EXPECT_EQ(AktuellesSchuljahr().GetTagRecord(TZeitbereich(20230911))->m_nWochenTypBit, 0x4000);

    const CZeitbereich nurB = Bereich(20230904, 20240628, 0x4000);
    EXPECT_EQ(nurB.WeekTypesText(), "B");
    EXPECT_EQ(nurB.CountWeekTypes(), 1);
    // The even weeks are B weeks: 21 of them, all full (3 October lies in
    // week 5 and the autumn holidays fill week 9, both A weeks).
    EXPECT_EQ(nurB.m_nSchulwochen, 21);
    EXPECT_EQ(nurB.m_nSchultage, 105);
    EXPECT_EQ(nurB.m_nWochen, 43);
    EXPECT_FALSE(nurB.ContainsDay(TZeitbereich(20230904)));
    EXPECT_TRUE(nurB.ContainsDay(TZeitbereich(20230911)));

    struct Fall {
        std::uint16_t maske;
        int typen;
        const char* text;
        int anzahl;
    };
    const Fall faelle[] = {
        {0xFFFF, 2, "", 2}, {0x0000, 2, "", 2}, {0xC000, 2, "AB", 2}, {0x8000, 2, "A", 1},
        {0x2000, 2, "", 0}, {0xA000, 3, "AC", 2}, {0x8000, 0, "", 0},  {0xFFFF, 0, "", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.maske);
        AktuellesSchuljahr().m_nWochenTypen = static_cast<std::uint16_t>(f.typen);
        CZeitbereich bereich;
        bereich.m_nWochentypen = f.maske;
        EXPECT_EQ(bereich.WeekTypesText(), f.text);
        EXPECT_EQ(bereich.CountWeekTypes(), f.anzahl);
    }
}

TEST_F(ZeitbereichTest, OverlapsComparesSchoolDays)
{
    SetSchuljahr(20230904, 2);
    const CZeitbereich woche2 = Bereich(20230911, 20230915);
    const CZeitbereich woche3 = Bereich(20230918, 20230922);
    const CZeitbereich wochen2bis3 = Bereich(20230911, 20230922);
    const CZeitbereich nurA = Bereich(20230904, 20230922, 0x8000);
    const CZeitbereich nurB = Bereich(20230904, 20230922, 0x4000);
    const CZeitbereich ferien = Bereich(20231030, 20231103);
    const CZeitbereich umFerien = Bereich(20231023, 20231110);

    EXPECT_TRUE(woche2.Overlaps(&woche2));
    EXPECT_TRUE(woche2.Overlaps(nullptr));
    EXPECT_FALSE(woche2.Overlaps(&woche3));
    EXPECT_TRUE(woche2.Overlaps(&wochen2bis3));
    EXPECT_FALSE(nurA.Overlaps(&nurB));  // the week types share no bit
    EXPECT_TRUE(nurB.Overlaps(&woche2));
    EXPECT_FALSE(nurA.Overlaps(&woche2));  // dates and types meet, no school day does
    EXPECT_FALSE(ferien.Overlaps(&umFerien));
}

TEST_F(ZeitbereichTest, CompareDaysSetsItsThreeBits)
{
    const CZeitbereich woche2 = Bereich(20230911, 20230915);
    const CZeitbereich woche3 = Bereich(20230918, 20230922);
    const CZeitbereich wochen2bis3 = Bereich(20230911, 20230922);
    const CZeitbereich ferien = Bereich(20231030, 20231103);
    const CZeitbereich gleicheTage = Bereich(20230911, 20230917);
    struct Fall {
        const char* name;
        const CZeitbereich& bereich;
        const CZeitbereich* anderer;
        std::uint16_t bits;
    };
    const Fall faelle[] = {
        {"itself", woche2, &woche2, CZeitbereich::kSelbst | CZeitbereich::kGemeinsam},
        {"no range", woche2, nullptr, CZeitbereich::kMehr},
        {"equal days", woche2, &gleicheTage, CZeitbereich::kGemeinsam},
        {"part of the other", woche2, &wochen2bis3, CZeitbereich::kGemeinsam},
        {"more than the other", wochen2bis3, &woche2, CZeitbereich::kGemeinsam | CZeitbereich::kMehr},
        {"apart", woche2, &woche3, CZeitbereich::kMehr},
        {"no school days", ferien, &woche2, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CZeitbereich bereich = f.bereich;
        bereich.m_wFlags = 0x0107 | CZeitbereich::kMehr;  // bits outside 3-5 stay
        if (f.anderer == &f.bereich) {
            bereich.CompareDays(&bereich);
        } else {
            bereich.CompareDays(f.anderer);
        }
        EXPECT_EQ(bereich.m_wFlags, 0x0107 | f.bits);
    }
}

TEST_F(ZeitbereichTest, FirstAndLastDaySkipFreeDays)
{
    const CZeitbereich bereich = Bereich(20230930, 20231105);
    EXPECT_EQ(bereich.FirstDay(), TZeitbereich(20231002));
    EXPECT_EQ(bereich.LastDay(), TZeitbereich(20231027));
    const CZeitbereich jahr = Bereich(20230101, 20241231);
    EXPECT_EQ(jahr.FirstDay(), TZeitbereich(20230904));
    EXPECT_EQ(jahr.LastDay(), TZeitbereich(20240628));
    EXPECT_FALSE(jahr.ContainsDay(TZeitbereich(20230901)));
    EXPECT_FALSE(jahr.ContainsDay(TZeitbereich(20240701)));
}

TEST_F(ZeitbereichTest, HasTagAmWochentagLooksThroughTheWeeks)
{
    const CZeitbereich mittwoch = Bereich(20231011, 20231011);
    EXPECT_TRUE(HasTagAmWochentag(mittwoch.m_Schultage, 3));
    EXPECT_FALSE(HasTagAmWochentag(mittwoch.m_Schultage, 2));

    // A school year that starts on a Wednesday: the Monday of the first
    // week lies before it, the search starts a week later.
    SetSchuljahr(20230906);
    const CZeitbereich ersteWoche = Bereich(20230906, 20230910);
    EXPECT_FALSE(HasTagAmWochentag(ersteWoche.m_Schultage, 1));
    EXPECT_TRUE(HasTagAmWochentag(ersteWoche.m_Schultage, 5));
    const CZeitbereich jahr = Bereich(20230906, 20240628);
    EXPECT_TRUE(HasTagAmWochentag(jahr.m_Schultage, 1));
    EXPECT_FALSE(HasTagAmWochentag(jahr.m_Schultage, 6));
}

TEST_F(ZeitbereichTest, BitSetOperationsUseTheWordsInUse)
{
    CTageBits a{};
    CTageBits b{};
    a[0] = 0xF0000001U;
    a[6] = 0x3U;
    a[7] = 0xFFU;  // beyond the 7 words in use
    b[0] = 0x10000001U;
    EXPECT_EQ(CountTageBits(a), 7);
    EXPECT_TRUE(AnyTageBit(a));
    AndTageBits(a, b);
    EXPECT_EQ(a[0], 0x10000001U);
    EXPECT_EQ(a[6], 0U);
    EXPECT_EQ(a[7], 0xFFU);
    CTageBits c{};
    c.fill(0xAU);
    CopyTageBits(c, b);
    EXPECT_EQ(c[0], b[0]);
    EXPECT_EQ(c[7], 0xAU);
    ClearTageBits(c);
    EXPECT_FALSE(AnyTageBit(c));
    EXPECT_EQ(c[7], 0U);
}

TEST_F(ZeitbereichTest, NewRangeCoversTheSchoolYearAndCopiesWhole)
{
    CZeitbereich bereich;
    EXPECT_EQ(bereich.m_Von.GetTag(), TZeitbereich(20230904));
    EXPECT_EQ(bereich.m_Bis.GetTag(), TZeitbereich(20240628));
    EXPECT_EQ(bereich.m_nWochentypen, 0xFFFF);
    EXPECT_EQ(bereich.m_nSchultage, 0);
    EXPECT_EQ(bereich.VonText(), "4.9.");
    EXPECT_EQ(bereich.VonTextLang(), "4.9.2023");
    EXPECT_EQ(bereich.BisText(), "28.6.");
    EXPECT_EQ(bereich.BisTextLang(), "28.6.2024");

    CZeitbereich quelle = Bereich(20231002, 20231015, 0x8000);
    quelle.m_Teilbereiche.push_back({CDatum::FromTag(TZeitbereich(20231009)), CDatum::FromTag(TZeitbereich(20231010))});
    quelle.m_wFlags = 0x0014;
    CZeitbereich ziel = Bereich(20240101, 20240131);
    ziel.m_Teilbereiche.resize(3);
    EXPECT_EQ(&ziel.Assign(quelle), &ziel);
    EXPECT_EQ(ziel.m_Teilbereiche.size(), 1U);
    EXPECT_EQ(ziel.m_Teilbereiche[0].m_Bis.GetTag(), TZeitbereich(20231010));
    EXPECT_EQ(ziel.m_Von.GetTag(), quelle.m_Von.GetTag());
    EXPECT_EQ(ziel.m_nWochentypen, 0x8000);
    EXPECT_EQ(ziel.m_wFlags, 0x0014);
    EXPECT_EQ(ziel.m_nSchultage, quelle.m_nSchultage);
    EXPECT_EQ(ziel.m_Schultage, quelle.m_Schultage);
}

TEST_F(ZeitbereichTest, SetWeekMakesSchoolWeekN)
{
    CZeitbereich bereich = Bereich(20231002, 20231015, 0x8000);
    bereich.m_Teilbereiche.push_back({CDatum::FromTag(TZeitbereich(20231009)), CDatum::FromTag(TZeitbereich(20231010))});
    bereich.SetWeek(1);
    EXPECT_EQ(bereich.m_Von.GetTag(), TZeitbereich(20230904));
    EXPECT_EQ(bereich.m_Bis.GetTag(), TZeitbereich(20230908));
    EXPECT_TRUE(bereich.m_Teilbereiche.empty());
    EXPECT_EQ(bereich.m_nWochentypen, 0xFFFF);
    EXPECT_EQ(bereich.m_nSchultage, 5);
    bereich.SetWeek(5);
    EXPECT_EQ(bereich.m_Von.GetTag(), TZeitbereich(20231002));
    EXPECT_EQ(bereich.m_nSchultage, 4);
}

TEST_F(ZeitbereichTest, SetFirstFullWeekFindsAWeekOfAllSchoolDays)
{
    // The school year starts on Wednesday 6 September; week 2 has a holiday.
    testenv::SetSchuljahr(20230906, 20240628, 0, {{20230912, 20230912, false}});
    CZeitbereich bereich;
    bereich.m_Von.Clear();
    bereich.SetFirstFullWeek(0);
    EXPECT_EQ(bereich.m_Von.GetTag(), TZeitbereich(20230911));  // week 1 starts before the year: week 2
    EXPECT_EQ(bereich.m_nSchultage, 4);
    bereich.SetFirstFullWeek(1);
    EXPECT_EQ(bereich.m_Von.GetTag(), TZeitbereich(20230918));
    EXPECT_EQ(bereich.m_Bis.GetTag(), TZeitbereich(20230922));
    EXPECT_EQ(bereich.m_nSchultage, 5);

    // A range before the span is moved to its first day, for seven days.
    bereich.m_Von = CDatum::FromTag(TZeitbereich(20230901));
    bereich.m_Bis = CDatum::FromTag(TZeitbereich(20230930));
    bereich.SetFirstFullWeek(0);
    EXPECT_EQ(bereich.m_Von.GetTag(), TZeitbereich(20230904));
    EXPECT_EQ(bereich.m_Bis.GetTag(), TZeitbereich(20230910));
    EXPECT_EQ(bereich.m_nSchultage, 3);

    // With several timetable periods the current period gives the span; a
    // period starting on a Wednesday starts its span the next Monday.
    g_Periode = CPeriodenSpanne{CDatum::FromTag(TZeitbereich(20231108)), CDatum::FromTag(TZeitbereich(20240202))};
    SetAktuellePeriodenSpanneFn(&Periode);
    bereich.SetFirstFullWeek(1);
    EXPECT_EQ(bereich.m_Von.GetTag(), TZeitbereich(20231113));
    EXPECT_EQ(bereich.m_Bis.GetTag(), TZeitbereich(20231119));
    EXPECT_EQ(bereich.m_nSchultage, 5);
}

TEST_F(ZeitbereichTest, SetDefaultDatesCarriesDatesIntoTheNewYear)
{
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    sj.m_VorBeginn = CDatum::FromTag(TZeitbereich(20220905));
    sj.m_VorEnde = CDatum::FromTag(TZeitbereich(20230630));
    sj.m_nJahresVerschiebung = 1;
    CZeitbereich bereich;
    bereich.m_Von = sj.m_VorBeginn;
    bereich.m_Bis = sj.m_VorEnde;
    bereich.m_Teilbereiche.push_back({CDatum::FromTag(TZeitbereich(20221031)), CDatum::FromTag(TZeitbereich(20221104))});
    bereich.SetDefaultDates();
    EXPECT_EQ(bereich.m_Von.GetTag(), TZeitbereich(20230904));
    EXPECT_EQ(bereich.m_Bis.GetTag(), TZeitbereich(20240628));
    EXPECT_EQ(bereich.m_Teilbereiche[0].m_Von.GetTag(), TZeitbereich(20231031));
    EXPECT_EQ(bereich.m_Teilbereiche[0].m_Bis.GetTag(), TZeitbereich(20231104));
}

TEST_F(ZeitbereichTest, MakeCurrentRecountsOnlyWhenTheRangeChanged)
{
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    CZeitbereich bereich;
    bereich.MakeCurrent(0);
    EXPECT_EQ(sj.m_pAktuellerBereich, &bereich);
    EXPECT_EQ(bereich.m_nSchultage, 209);
    EXPECT_EQ(g_nGewechselt, 1);

    bereich.m_nSchultage = 0;  // proves that nothing is recounted
    bereich.MakeCurrent(0);
    EXPECT_EQ(g_nGewechselt, 1);
    EXPECT_EQ(bereich.m_nSchultage, 0);
    bereich.MakeCurrent(1);
    EXPECT_EQ(g_nGewechselt, 2);
    EXPECT_EQ(bereich.m_nSchultage, 209);

    bereich.m_nWochentypen = 0x8000;
    bereich.MakeCurrent(0);
    EXPECT_EQ(g_nGewechselt, 3);
    bereich.m_Bis = CDatum::FromTag(TZeitbereich(20230908));
    bereich.MakeCurrent(0);
    EXPECT_EQ(g_nGewechselt, 4);
    EXPECT_EQ(bereich.m_nSchultage, 5);

    CZeitbereich anderer = bereich;
    anderer.MakeCurrent(0);  // same dates, but another range
    EXPECT_EQ(g_nGewechselt, 5);
    EXPECT_EQ(sj.m_pAktuellerBereich, &anderer);
}

TEST_F(ZeitbereichTest, RangeListFollowsTheCurrentRange)
{
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    sj.m_apZeitbereiche.push_back(std::make_unique<CZeitbereich>(Bereich(20230911, 20230915)));
    sj.m_apZeitbereiche.push_back(std::make_unique<CZeitbereich>(Bereich(20230918, 20230922)));
    sj.m_apZeitbereiche.push_back(std::make_unique<CZeitbereich>(Bereich(20230911, 20230922)));
    const auto flags = [&sj](std::size_t i) { return sj.m_apZeitbereiche[i]->m_wFlags; };

    CZeitbereich woche2 = Bereich(20230911, 20230915);
    woche2.MakeCurrent(0);
    EXPECT_EQ(flags(0), 0x0002 | 0x0004 | 0x0010 | 0x0080);  // has come in
    EXPECT_EQ(flags(1), 0x0020 | 0x0100);
    EXPECT_EQ(flags(2), 0x0002 | 0x0004 | 0x0010 | 0x0020 | 0x0080 | 0x0100);

    CZeitbereich woche3 = Bereich(20230918, 20230922);
    woche3.MakeCurrent(0);
    EXPECT_EQ(flags(0), 0x0001 | 0x0020 | 0x0100);  // has left
    EXPECT_EQ(flags(1), 0x0002 | 0x0004 | 0x0010 | 0x0080);
    EXPECT_EQ(flags(2), 0x0004 | 0x0010 | 0x0020 | 0x0080 | 0x0100);  // stays in

    // Comparing with another range moves bits 3-5 only.
    sj.CompareZeitraeume(sj.m_apZeitbereiche[0].get());
    EXPECT_EQ(flags(0), 0x0001 | 0x0008 | 0x0010 | 0x0100);
    EXPECT_EQ(flags(1), 0x0002 | 0x0004 | 0x0020 | 0x0080);
    EXPECT_EQ(sj.UpdateZeitraeume(), 3);
    EXPECT_EQ(flags(2), 0x0004 | 0x0010 | 0x0020 | 0x0080 | 0x0100);

    // A copy of the school year holds copies of the ranges.
    const CSchuljahrBasis kopie = sj;
    ASSERT_EQ(kopie.m_apZeitbereiche.size(), 3U);
    EXPECT_NE(kopie.m_apZeitbereiche[0].get(), sj.m_apZeitbereiche[0].get());
    EXPECT_EQ(kopie.m_apZeitbereiche[0]->m_Von, sj.m_apZeitbereiche[0]->m_Von);

    sj.m_apZeitbereiche[2]->MakeCurrent(0);
    sj.DeleteZeitraeume();
    EXPECT_TRUE(sj.m_apZeitbereiche.empty());
    EXPECT_EQ(sj.m_pAktuellerBereich, nullptr);  // a deleted range is no longer current
}

TEST_F(ZeitbereichTest, CurrentRangeEndsWithTheRange)
{
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    auto bereich = std::make_unique<CZeitbereich>();
    bereich->MakeCurrent(0);
    EXPECT_EQ(sj.m_pAktuellerBereich, bereich.get());
    bereich.reset();
    EXPECT_EQ(sj.m_pAktuellerBereich, nullptr);
}

}  // namespace
