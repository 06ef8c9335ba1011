// Building a timetable layout from its format: layout codes, the shown date
// range, the period, hour and day lists, dimensions, cells and the mapping
// between cells, slots and dates.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/schuljahrbasis.h"
#include "document/hdocumgebung.h"
#include "model/daten.h"
#include "model/minuteneinstellungen.h"
#include "model/zeitraster.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/vertretungaktiv.h"
#include "timetable/stp.h"
#include "timetable/stpminutenskala.h"
#include "timetable/stplayout.h"
#include "timetable/stpzelle.h"

namespace {

int Tag(int ymd) { return testenv::Datum(ymd).GetTag(); }

// A school year from Monday 1 September 2025 to 30 June 2026 on the
// fixture's grid of 5 days with 6 periods (2 in the afternoon).
class StpAufbauTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20250901, 20260630);
    }
    void TearDown() override
    {
        TheDaten().ClearAktElemente();
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }

    // A format of the kind and form over the dates (yyyymmdd; 0 none).
    static CStp Format(char art, int form, int vonYmd = 20250915, int bisYmd = 20250921)
    {
        CStp stp(art, form);
        stp.m_nLayoutCode = form;
        stp.m_nVonTag = vonYmd != 0 ? Tag(vonYmd) : 0;
        stp.m_nBisTag = bisYmd != 0 ? Tag(bisYmd) : 0;
        return stp;
    }
};

TEST_F(StpAufbauTest, LayoutCodeAndGridByForm)
{
    struct Fall {
        int layoutCode;
        int formatNummer;
        int wirdCode;
        int wirdNummer;
        int zeilen;
        int spalten;
    };
    // Three classes; 30 hours of the week; the range 15 September to 5 October
    // holds three weeks for layout 11.
    const std::vector<Fall> faelle = {
        {1, 1, 1, 1, 6, 5},     {10, 10, 10, 10, 5, 6}, {11, 11, 11, 11, 30, 3}, {20, 20, 20, 20, 3, 30},
        {30, 30, 30, 30, 30, 3}, {45, 0, 1, 45, 6, 5},  {0, 0, 1, 1, 6, 5},      {1, 94, 1, 94, 6, 5},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE("layout " + std::to_string(fall.layoutCode) + " format " + std::to_string(fall.formatNummer));
        CStp stp = Format('K', fall.formatNummer, 20250915, 20251005);
        stp.m_nLayoutCode = fall.layoutCode;
        CStpLayout layout(stp);
        layout.Build(stp);
        EXPECT_EQ(layout.GetLayoutCode(), fall.wirdCode);
        EXPECT_EQ(stp.m_nLayoutCode, fall.wirdCode);
        EXPECT_EQ(stp.m_nFormat, fall.wirdNummer);
        EXPECT_EQ(layout.m_nZeilen, fall.zeilen);
        EXPECT_EQ(layout.m_nSpalten, fall.spalten);
        EXPECT_EQ(layout.Zellen().size(), static_cast<std::size_t>(fall.zeilen * fall.spalten));
    }
}

TEST_F(StpAufbauTest, CellsStandForTheirSlotsAndBack)
{
    // Every slot lands in the cell whose slot it is, in both day layouts.
    for (const int form : {1, 10}) {
        CStp stp = Format('K', form);
        CStpLayout layout(stp);
        layout.Build(stp);
        for (int stunde = 1; stunde <= TheZeitraster().GetStunden(); ++stunde) {
            int zeile = 0;
            int spalte = 0;
            ASSERT_TRUE(layout.SlotToCell(stunde, zeile, spalte)) << form << " slot " << stunde;
            EXPECT_EQ(layout.GetSlot(zeile, spalte), stunde);
            ASSERT_NE(layout.GetCell(zeile, spalte), nullptr);
            EXPECT_EQ(layout.GetCell(zeile, spalte)->m_nStunde, stunde);
        }
        EXPECT_EQ(layout.GetCell(7, 1), nullptr);
        EXPECT_FALSE(layout.GetCell(0, 0) == nullptr) << "rows and columns below 1 become 1";
    }
}

TEST_F(StpAufbauTest, OneDayOnlyForOverviews)
{
    CStp uebersicht = Format('K', 20, 20250917, 20250930);
    uebersicht.m_nOption2 = 1;
    CStpLayout layout20(uebersicht);
    layout20.Build(uebersicht);
    EXPECT_EQ(uebersicht.m_nOption2, 1);
    EXPECT_EQ(layout20.m_nVonTag, Tag(20250917));
    EXPECT_EQ(layout20.m_nBisTag, Tag(20250917));
    // The Wednesday's six hours only.
    EXPECT_EQ(layout20.m_nSpalten, 6);
    EXPECT_EQ(layout20.GetStunde(1), 13);

    CStp einzel = Format('K', 1, 20250917, 20250930);
    einzel.m_nOption2 = 1;
    CStpLayout layout1(einzel);
    layout1.Build(einzel);
    EXPECT_EQ(einzel.m_nOption2, 0);
    EXPECT_EQ(layout1.m_nBisTag - layout1.m_nVonTag, 13);
}

TEST_F(StpAufbauTest, ShownRangeSteps)
{
    struct Fall {
        const char* name;
        int vonYmd;
        int bisYmd;
        int form;
        int wirdVon;
        int wirdBis;
    };
    const std::vector<Fall> faelle = {
        // A short range in mid-week becomes the whole week from its Monday.
        {"mid-week", 20250917, 20250918, 1, 20250915, 20250921},
        // Dates before the school year are pulled into its first week.
        {"before the year", 20250101, 20250105, 1, 20250901, 20250907},
        // Nearly the whole year shows the whole year from its first week.
        {"whole year", 20250905, 20260630, 1, 20250901, 20260630},
        // The week layout keeps its dates.
        {"weeks", 20250905, 20260630, 11, 20250905, 20260630},
        // A print list without a range takes the school year.
        {"list without range", 0, 0, 91, 20250901, 20260630},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CStp stp = Format('K', fall.form, fall.vonYmd, fall.bisYmd);
        CStpLayout layout(stp);
        layout.Build(stp);
        EXPECT_EQ(layout.m_nVonTag, Tag(fall.wirdVon));
        EXPECT_EQ(layout.m_nBisTag, Tag(fall.wirdBis));
    }
}

// The program runs as information display.
class CInfoUmgebung final : public IHDocUmgebung {
public:
    [[nodiscard]] bool IsInfoModus() const override { return true; }
};

TEST_F(StpAufbauTest, ShownWeekFollowsToday)
{
    AktuellesSchuljahr().m_Heute = testenv::Datum(20251015);
    {
        // The information display jumps to today's week once.
        CInfoUmgebung info;
        IHDocUmgebung* vorher = SetHDocUmgebung(&info);
        CStp stp = Format('K', 1);
        CStpLayout layout(stp);
        layout.Build(stp);
        EXPECT_EQ(layout.m_nVonTag, Tag(20251013));
        EXPECT_EQ(layout.m_nBisTag, Tag(20251019));
        layout.Build(stp);
        EXPECT_EQ(layout.m_nVonTag, Tag(20250915));
        // Not while HTML is written.
        CStpLayout html(stp);
        html.m_nFlags = CStpLayout::kHtml;
        html.Build(stp);
        EXPECT_EQ(html.m_nVonTag, Tag(20250915));
        SetHDocUmgebung(vorher);
    }
    {
        // Substitution planning shows the week of its date, even of a
        // format over the whole year.
        CVertretungAktiv vertretung;
        TheDaten().SetModus(0);
        CStp stp = Format('L', 1, 20250901, 20260630);
        CStpLayout layout(stp);
        layout.Build(stp);
        EXPECT_EQ(layout.m_nVonTag, Tag(20251013));
        EXPECT_EQ(layout.m_nBisTag, Tag(20251019));
    }
    TheDaten().SetModus(0);
    AktuellesSchuljahr().m_Heute.Clear();
}

TEST_F(StpAufbauTest, WeekNarrowedToTheDaysOfTheHourRange)
{
    // Hours 7 to 24 lie on Tuesday to Thursday.
    CStp stp = Format('K', 1, 20250915, 20250921);
    stp.m_nVonStunde = 7;
    stp.m_nBisStunde = 24;
    CStpLayout layout(stp);
    layout.Build(stp);
    EXPECT_EQ(layout.m_nVonTag, Tag(20250916));
    EXPECT_EQ(layout.m_nBisTag, Tag(20250918));
    EXPECT_EQ(layout.m_nSpalten, 3);
    EXPECT_EQ(layout.GetTag(1), 2);
    // Cells of a week carry the dates of their days.
    EXPECT_NE(layout.m_nFlags & CStpLayout::kWochenModus, 0);
    EXPECT_EQ(layout.GetCell(1, 1)->m_Datum.GetTag(), Tag(20250916));
    EXPECT_EQ(layout.GetCell(1, 3)->m_Datum.GetTag(), Tag(20250918));
}

TEST_F(StpAufbauTest, TooFewHoursTakeTheWholeWeek)
{
    // Period 3 on Monday and Tuesday only: two hours of the week.
    CStp stp = Format('K', 1);
    stp.m_nVonPeriode = stp.m_nBisPeriode = 3;
    stp.m_nBisStunde = 12;
    CStpLayout layout(stp);
    layout.Build(stp);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("zu wenig Wochenstunden"), std::string::npos);
    EXPECT_EQ(layout.m_nZeilen, 6);
    EXPECT_EQ(layout.GetStundenZahl(), 30);

    // Period 3 of all five days is enough.
    testenv::Meldungen().Clear();
    CStp genug = Format('K', 1);
    genug.m_nVonPeriode = genug.m_nBisPeriode = 3;
    CStpLayout layout2(genug);
    layout2.Build(genug);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(layout2.m_nZeilen, 1);
    EXPECT_EQ(layout2.GetStundenZahl(), 5);
}

TEST_F(StpAufbauTest, FormatValuesBroughtIntoTheirRanges)
{
    CStp stp = Format('K', 1);
    stp.m_nVonPeriode = 9;
    stp.m_nBisPeriode = 2;
    stp.m_nVonStunde = -3;
    stp.m_nPlaeneUntereinander = 12;
    stp.m_nPlaeneNebeneinander = 0;
    stp.m_nLegendenLage = 12;  // 4 and 8: the lowest
    stp.m_nKuerzelLage = 6;    // a valid combination
    stp.m_nUntListenLage = 16;  // no placement bit
    CStpLayout layout(stp);
    layout.Build(stp);
    EXPECT_EQ(stp.m_nVonPeriode, 6);
    EXPECT_EQ(stp.m_nBisPeriode, 6);
    EXPECT_EQ(stp.m_nVonStunde, 1);
    EXPECT_EQ(stp.m_nBisStunde, 30);
    EXPECT_EQ(stp.m_nPlaeneProSeite, 10);
    EXPECT_EQ(stp.m_nLegendenLage, 4);
    EXPECT_EQ(stp.m_nKuerzelLage, 6);
    EXPECT_EQ(stp.m_nUntListenLage, 0);
}

TEST_F(StpAufbauTest, EmptyTimeGridGivesNoCell)
{
    testenv::SetZeitraster(0, 0);
    for (const int form : {1, 11, 20}) {
        CStp stp = Format('K', form);
        CStpLayout layout(stp);
        layout.Build(stp);
        EXPECT_EQ(layout.GetStundenZahl(), 0);
        EXPECT_EQ(layout.GetCell(1, 1), nullptr) << form;
        int zeile = 0;
        int spalte = 0;
        EXPECT_FALSE(layout.SlotToCell(1, zeile, spalte));
    }
}

TEST_F(StpAufbauTest, HourListMarksDaysAndHalfDays)
{
    CStp stp = Format('K', 11);
    CStpLayout layout(stp);
    layout.Build(stp);
    // Monday: periods 1 to 4 morning, 5 and 6 afternoon.
    EXPECT_EQ(layout.GetStundenMarke(1), CStpLayout::kTagErste);
    EXPECT_EQ(layout.GetStundenMarke(4), CStpLayout::kLetzteVormittag);
    EXPECT_EQ(layout.GetStundenMarke(5), CStpLayout::kErsteNachmittag);
    EXPECT_EQ(layout.GetStundenMarke(6), CStpLayout::kTagLetzte);
    EXPECT_EQ(layout.GetStundenMarke(30), CStpLayout::kTagLetzte);
    EXPECT_EQ(layout.FindHourIndex(13), 13);
    EXPECT_EQ(layout.FindDayIndex(6), 0);
}

TEST_F(StpAufbauTest, WalkingOverviewCellsSwitchesTheCurrentElement)
{
    CStp zeilen = Format('K', 20);
    CStpLayout layout20(zeilen);
    layout20.Build(zeilen);
    ASSERT_EQ(layout20.Eintraege().size(), 3U);
    ASSERT_NE(layout20.GetCell(2, 5), nullptr);
    EXPECT_EQ(layout20.m_pElement, m_Schule.k1b);
    EXPECT_EQ(layout20.GetCell(3, 1)->m_pElement, m_Schule.k2a);
    EXPECT_EQ(layout20.GetCell(4, 1), nullptr);

    CStp spalten = Format('L', 30);
    CStpLayout layout30(spalten);
    layout30.Build(spalten);
    ASSERT_NE(layout30.GetCell(1, 3), nullptr);
    EXPECT_EQ(layout30.m_pElement, m_Schule.schmidt);
}

TEST_F(StpAufbauTest, ShownElementByCurrentElementNameOrFirst)
{
    CStp stp = Format('L', 1);
    stp.m_strElement = "Maier";
    CStpLayout layout(stp);
    layout.Build(stp);
    EXPECT_EQ(layout.m_pElement, m_Schule.maier);
    EXPECT_EQ(layout.GetCell(1, 1)->m_pElement, m_Schule.maier);

    stp.m_strElement = "Niemand";
    layout.Build(stp);
    EXPECT_EQ(layout.m_pElement, m_Schule.hugo);

    TheDaten().SetAktElement(m_Schule.schmidt);
    layout.Build(stp);
    EXPECT_EQ(layout.m_pElement, m_Schule.schmidt);
}

TEST_F(StpAufbauTest, WeekLayoutDatesFollowTheSchoolWeeks)
{
    // Three weeks from 15 September: the third school week is column 1.
    CStp stp = Format('K', 11, 20250915, 20251005);
    CStpLayout layout(stp);
    layout.Build(stp);
    EXPECT_EQ(layout.m_nWochenOffset, 3);
    EXPECT_EQ(layout.GetCell(1, 1)->m_Datum.GetTag(), Tag(20250915));
    // Hour 8 is Tuesday's second period; column 2 the week after.
    EXPECT_EQ(layout.GetCell(8, 2)->m_Datum.GetTag(), Tag(20250923));
}

TEST_F(StpAufbauTest, MinuteTimetableShowsAllHoursAndItsScale)
{
    TheMinutenEinstellungen().m_bMinutenModus = true;
    CStp stp = Format('K', 30);
    stp.m_nVonStunde = 7;
    stp.m_nBisStunde = 12;
    stp.m_nMinVonStunde = 7;
    stp.m_nMinBisStunde = 18;
    CStpLayout layout(stp);
    layout.Build(stp);
    TheMinutenEinstellungen().m_bMinutenModus = false;
    EXPECT_EQ(layout.GetStundenZahl(), 30);
    ASSERT_NE(layout.GetMinutenSkala(), nullptr);
    EXPECT_EQ(stp.m_nErsterTag, 2);
    EXPECT_EQ(stp.m_nLetzterTag, 3);
    EXPECT_EQ(stp.m_nZeitLaengs, 1);
    layout.Reset();
    EXPECT_EQ(layout.GetMinutenSkala(), nullptr);
    EXPECT_TRUE(layout.Zellen().empty());
}

TEST_F(StpAufbauTest, ListsAreSizedByTheTimeGrid)
{
    // 14 days of 50 periods: more than 11 days, 100 periods or 400 hours.
    CZeitraster& raster = TheZeitraster();
    raster.SetGrunddaten(14, 50, 0, 0, 1, 0, 0);
    raster.CreateTage();
    raster.m_aTage.resize(15);  // the day records beyond the usual week
    for (int tag = 1; tag <= 14; ++tag) {
        raster.SetTagesbereich(tag, 1, 50, 0, 0, 0, 0);
        raster.BuildTag(tag);
    }
    raster.Rebuild();
    raster.ComputeStundenFlags();
    ASSERT_EQ(raster.GetStunden(), 700);

    CStp woche = Format('K', 11);
    CStpLayout layout11(woche);
    layout11.Build(woche);
    EXPECT_EQ(layout11.GetStundenZahl(), 700);
    EXPECT_EQ(layout11.FindHourIndex(700), 700);
    int zeile = 0;
    int spalte = 0;
    EXPECT_TRUE(layout11.SlotToCell(700, zeile, spalte));
    EXPECT_EQ(zeile, 700);

    CStp tage = Format('K', 1);
    CStpLayout layout1(tage);
    layout1.Build(tage);
    EXPECT_EQ(layout1.m_nZeilen, 50);
    EXPECT_EQ(layout1.GetTageZahl(), 14);
    EXPECT_EQ(layout1.GetCell(50, 14)->m_nStunde, 700);
}

}  // namespace
