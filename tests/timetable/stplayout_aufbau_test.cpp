// Building a timetable layout from its format: layout codes, the shown date
// range, the period, hour and day lists, dimensions, cells and the mapping
// between cells, slots and dates.

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include <string>
#include <vector>

#include "base/schuljahrbasis.h"
#include "calendar/kalendertag.h"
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
    static std::unique_ptr<CStp> Format(char art, int form, int vonYmd = 20250915, int bisYmd = 20250921)
    {
        auto format = std::make_unique<CStp>(art, form);
        CStp& stp = *format;
        stp.m_nVonTag = vonYmd != 0 ? Tag(vonYmd) : 0;
        stp.m_nBisTag = bisYmd != 0 ? Tag(bisYmd) : 0;
        return format;
    }
};

TEST_F(StpAufbauTest, LayoutCodeAndGridByForm)
{
    struct Fall {
        int formatNummer;
        int wirdCode;
        int wirdNummer;
        int zeilen;
        int spalten;
    };
    // Three classes; 30 hours of the week; the range 15 September to 5 October
    // holds three weeks for layout 11. Format numbers above 30 show as layout
    // 1; a format number of 0 or above 94 becomes the layout code.
    const std::vector<Fall> faelle = {
        {1, 1, 1, 6, 5},    {10, 10, 10, 5, 6}, {11, 11, 11, 30, 3}, {20, 20, 20, 3, 30}, {30, 30, 30, 30, 3},
        {45, 1, 45, 6, 5},  {0, 1, 1, 6, 5},    {94, 1, 94, 6, 5},   {95, 1, 1, 6, 5},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE("format " + std::to_string(fall.formatNummer));
        const std::unique_ptr<CStp> stpBesitz = Format('K', fall.formatNummer, 20250915, 20251005);
        CStp& stp = *stpBesitz;
        CStpLayout layout(stp);
        layout.Build(stp);
        EXPECT_EQ(layout.GetLayoutCode(), fall.wirdCode);
        EXPECT_EQ(stp.GetLayoutCode(), fall.wirdCode);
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
        const std::unique_ptr<CStp> stpBesitz = Format('K', form);
        CStp& stp = *stpBesitz;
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
    const std::unique_ptr<CStp> uebersichtBesitz = Format('K', 20, 20250917, 20250930);
    CStp& uebersicht = *uebersichtBesitz;
    uebersicht.m_nOption2 = 1;
    CStpLayout layout20(uebersicht);
    layout20.Build(uebersicht);
    EXPECT_EQ(uebersicht.m_nOption2, 1);
    EXPECT_EQ(layout20.m_nVonTag, Tag(20250917));
    EXPECT_EQ(layout20.m_nBisTag, Tag(20250917));
    // The Wednesday's six hours only.
    EXPECT_EQ(layout20.m_nSpalten, 6);
    EXPECT_EQ(layout20.GetStunde(1), 13);

    const std::unique_ptr<CStp> einzelBesitz = Format('K', 1, 20250917, 20250930);

    CStp& einzel = *einzelBesitz;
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
        const std::unique_ptr<CStp> stpBesitz = Format('K', fall.form, fall.vonYmd, fall.bisYmd);
        CStp& stp = *stpBesitz;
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
        const std::unique_ptr<CStp> stpBesitz = Format('K', 1);
        CStp& stp = *stpBesitz;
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
        // Substitution planning shows the week of its date, the calendar's
        // current day, even of a format over the whole year.
        CVertretungAktiv vertretung;
        TheDaten().SetModus(0);
        SetKalenderTag(testenv::Datum(20251015));
        const std::unique_ptr<CStp> stpBesitz = Format('L', 1, 20250901, 20260630);
        CStp& stp = *stpBesitz;
        CStpLayout layout(stp);
        layout.Build(stp);
        EXPECT_EQ(layout.m_nVonTag, Tag(20251013));
        EXPECT_EQ(layout.m_nBisTag, Tag(20251019));
        SetKalenderTag(CDatum());
    }
    TheDaten().SetModus(0);
    AktuellesSchuljahr().m_Heute.Clear();
}

TEST_F(StpAufbauTest, WeekNarrowedToTheDaysOfTheHourRange)
{
    // Hours 7 to 24 lie on Tuesday to Thursday.
    const std::unique_ptr<CStp> stpBesitz = Format('K', 1, 20250915, 20250921);
    CStp& stp = *stpBesitz;
    stp.m_nErsteWochenStunde = 7;
    stp.m_nLetzteWochenStunde = 24;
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
    const std::unique_ptr<CStp> stpBesitz = Format('K', 1);
    CStp& stp = *stpBesitz;
    stp.m_nErstePeriode = stp.m_nLetztePeriode = 3;
    stp.m_nLetzteWochenStunde = 12;
    CStpLayout layout(stp);
    layout.Build(stp);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("zu wenig Wochenstunden"), std::string::npos);
    EXPECT_EQ(layout.m_nZeilen, 6);
    EXPECT_EQ(layout.GetStundenZahl(), 30);

    // Period 3 of all five days is enough.
    testenv::Meldungen().Clear();
    const std::unique_ptr<CStp> genugBesitz = Format('K', 1);
    CStp& genug = *genugBesitz;
    genug.m_nErstePeriode = genug.m_nLetztePeriode = 3;
    CStpLayout layout2(genug);
    layout2.Build(genug);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(layout2.m_nZeilen, 1);
    EXPECT_EQ(layout2.GetStundenZahl(), 5);
}

TEST_F(StpAufbauTest, FormatValuesBroughtIntoTheirRanges)
{
    const std::unique_ptr<CStp> stpBesitz = Format('K', 1);
    CStp& stp = *stpBesitz;
    stp.m_nErstePeriode = 9;
    stp.m_nLetztePeriode = 2;
    stp.m_nErsteWochenStunde = -3;
    stp.m_nPlaeneUntereinander = 12;
    stp.m_nPlaeneNebeneinander = 0;
    stp.m_nLegendenLage = 12;  // 4 and 8: the lowest
    stp.m_nKuerzelLage = 6;    // a valid combination
    stp.m_nUntListenLage = 16;  // no placement bit
    // Sheet values of the printed overviews: 0 means unlimited and stays.
    stp.m_nSpalten11 = 1;
    stp.m_nZeilen11 = 0;
    stp.m_nSpaltenUebersicht = -4;
    stp.m_nZeilenUebersicht = 1000;
    stp.m_nUebFussnotenSpalten = 11;
    CStpLayout layout(stp);
    layout.Build(stp);
    EXPECT_EQ(stp.m_nErstePeriode, 6);
    EXPECT_EQ(stp.m_nLetztePeriode, 6);
    EXPECT_EQ(stp.m_nErsteWochenStunde, 1);
    EXPECT_EQ(stp.m_nLetzteWochenStunde, 30);
    EXPECT_EQ(stp.m_nPlaeneProSeite, 10);
    EXPECT_EQ(stp.m_nLegendenLage, 4);
    EXPECT_EQ(stp.m_nKuerzelLage, 6);
    EXPECT_EQ(stp.m_nUntListenLage, 0);
    EXPECT_EQ(stp.m_nSpalten11, 2);
    EXPECT_EQ(stp.m_nZeilen11, 0);
    EXPECT_EQ(stp.m_nSpaltenUebersicht, 1);
    EXPECT_EQ(stp.m_nZeilenUebersicht, 999);
    EXPECT_EQ(stp.m_nUebFussnotenSpalten, 10);
}

// The program's current slot selects its cell in single timetables; an
// overview keeps the format's selected cell.
TEST_F(StpAufbauTest, TheCurrentSlotSelectsItsCell)
{
    const CZrStunde* slot = TheZeitraster().GetStunde(9);
    ASSERT_NE(slot, nullptr);
    TheDaten().m_nAktStunde = 9;
    const struct {
        int form;
        int zeile;
        int spalte;
    } faelle[] = {{1, slot->m_nPeriode, slot->m_nTag}, {10, slot->m_nTag, slot->m_nPeriode}, {20, 1, 1}};
    for (const auto& fall : faelle) {
        const std::unique_ptr<CStp> stpBesitz = Format('K', fall.form);
        CStp& stp = *stpBesitz;
        CStpLayout layout(stp);
        layout.Build(stp);
        EXPECT_EQ(layout.m_nSelZeile, fall.zeile) << fall.form;
        EXPECT_EQ(layout.m_nSelSpalte, fall.spalte) << fall.form;
    }
    TheDaten().m_nAktStunde = 0;
}

TEST_F(StpAufbauTest, EmptyTimeGridGivesNoCell)
{
    testenv::SetZeitraster(0, 0);
    for (const int form : {1, 11, 20}) {
        const std::unique_ptr<CStp> stpBesitz = Format('K', form);
        CStp& stp = *stpBesitz;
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
    const std::unique_ptr<CStp> stpBesitz = Format('K', 11);
    CStp& stp = *stpBesitz;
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
    const std::unique_ptr<CStp> zeilenBesitz = Format('K', 20);
    CStp& zeilen = *zeilenBesitz;
    CStpLayout layout20(zeilen);
    layout20.Build(zeilen);
    ASSERT_EQ(layout20.Eintraege().size(), 3U);
    ASSERT_NE(layout20.GetCell(2, 5), nullptr);
    EXPECT_EQ(layout20.m_pElement, m_Schule.k1b);
    EXPECT_EQ(layout20.GetCell(3, 1)->m_pElement, m_Schule.k2a);
    EXPECT_EQ(layout20.GetCell(4, 1), nullptr);

    const std::unique_ptr<CStp> spaltenBesitz = Format('L', 30);
    CStp& spalten = *spaltenBesitz;
    CStpLayout layout30(spalten);
    layout30.Build(spalten);
    ASSERT_NE(layout30.GetCell(1, 3), nullptr);
    EXPECT_EQ(layout30.m_pElement, m_Schule.schmidt);
}

TEST_F(StpAufbauTest, ShownElementByCurrentElementNameOrFirst)
{
    const std::unique_ptr<CStp> stpBesitz = Format('L', 1);
    CStp& stp = *stpBesitz;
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

TEST_F(StpAufbauTest, BuildTakesTheDescriptorStateAndDerivesTheFonts)
{
    const std::unique_ptr<CStp> stpBesitz = Format('K', 1);
    CStp& stp = *stpBesitz;
    stp.m_nFixierung = 2;
    stp.m_nFlags |= CStp::kFixierungVergessen;
    stp.SetFlag(CStp::kEinmalStudenten, true);
    stp.m_aPane = {120, 340, 560, 0};
    stp.m_aSchriften[CStp::kBasisSchrift].m_nGroesse = 100;
    stp.m_nProzentA = 120;
    CStpLayout layout(stp);
    layout.Build(stp);
    // The request to forget the fixing mode and the one-shot student bit are
    // used up by the build.
    EXPECT_EQ(layout.m_nFixierung, 0);
    EXPECT_EQ(stp.m_nFlags & CStp::kFixierungVergessen, 0);
    EXPECT_FALSE(stp.HatFlag(CStp::kEinmalStudenten));
    EXPECT_EQ(layout.m_aPaneHoehen, (std::array<int, 3>{120, 340, 560}));
    EXPECT_EQ(stp.m_aSchriften[CStp::kSchriftA].m_nGroesse, 120);

    layout.Build(stp);
    EXPECT_EQ(layout.m_nFixierung, 2);
}

TEST_F(StpAufbauTest, WeekLayoutDatesFollowTheSchoolWeeks)
{
    // Three weeks from 15 September: the third school week is column 1.
    const std::unique_ptr<CStp> stpBesitz = Format('K', 11, 20250915, 20251005);
    CStp& stp = *stpBesitz;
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
    const std::unique_ptr<CStp> stpBesitz = Format('K', 30);
    CStp& stp = *stpBesitz;
    stp.m_nErsteWochenStunde = 7;
    stp.m_nLetzteWochenStunde = 12;
    stp.m_nMinErsteStunde = 7;
    stp.m_nMinLetzteStunde = 18;
    // A format without minutes would take the whole week.
    stp.m_nErsteMinute = 480;
    stp.m_nLetzteMinute = 780;
    CStpLayout layout(stp);
    layout.Build(stp);
    TheMinutenEinstellungen().m_bMinutenModus = false;
    EXPECT_EQ(layout.GetStundenZahl(), 30);
    ASSERT_NE(layout.GetMinutenSkala(), nullptr);
    EXPECT_EQ(stp.m_nErsterTag, 2);
    EXPECT_EQ(stp.m_nLetzterTag, 3);
    EXPECT_TRUE(stp.m_bMinutenZeilen);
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

    const std::unique_ptr<CStp> wocheBesitz = Format('K', 11);

    CStp& woche = *wocheBesitz;
    CStpLayout layout11(woche);
    layout11.Build(woche);
    EXPECT_EQ(layout11.GetStundenZahl(), 700);
    EXPECT_EQ(layout11.FindHourIndex(700), 700);
    int zeile = 0;
    int spalte = 0;
    EXPECT_TRUE(layout11.SlotToCell(700, zeile, spalte));
    EXPECT_EQ(zeile, 700);

    const std::unique_ptr<CStp> tageBesitz = Format('K', 1);

    CStp& tage = *tageBesitz;
    CStpLayout layout1(tage);
    layout1.Build(tage);
    EXPECT_EQ(layout1.m_nZeilen, 50);
    EXPECT_EQ(layout1.GetTageZahl(), 14);
    EXPECT_EQ(layout1.GetCell(50, 14)->m_nStunde, 700);
}

}  // namespace
