// The magnifier's grid for the selected cell of a class timetable: one
// block of rows per lesson with a row per coupling line, the time column,
// the sum of students, the time request, and what clicks on its rows do.

#include <gtest/gtest.h>

#include "model/kla.h"

#include <string>
#include <utility>
#include <vector>

#include "base/progmodus.h"
#include "base/schuljahrbasis.h"
#include "grid/gridcodes.h"
#include "grid/gridkern.h"
#include "model/daten.h"
#include "model/vertretungsdienste.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "optimiser/besterslot.h"
#include "planning/pdlg.h"
#include "support/koppschule.h"
#include "support/schuljahrschule.h"
#include "support/testenv.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stplup.h"
#include "timetable/stpzelle.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Platziere;

class StpLupTest : public SchuljahrSchulTest {
protected:
    void SetUp() override
    {
        SchuljahrSchulTest::SetUp();
        TheDaten().ClearAktElemente();
        m_Stp.m_nVonTag = AktuellesSchuljahr().GetBeginn().GetTag();
        m_Stp.m_nBisTag = AktuellesSchuljahr().GetEnde().GetTag();
        m_Layout.m_pLupe = &m_Lup;
        m_Lup.SetLayout(&m_Layout);
    }
    void TearDown() override
    {
        TheDaten().ClearAktElemente();
        SchuljahrSchulTest::TearDown();
    }
    static int Slot(int tag, int periode) { return TheZeitraster().GetStundenNr(tag, periode); }

    // The class timetable of 1a with the magnifier on the cell of Monday,
    // period 2 (days across, periods down).
    void Zeigen(int periode = 2)
    {
        m_Layout.Build(m_Stp);
        m_Layout.FitToWindow(0, 0, 5000, -5000, 0);
        m_Layout.m_pElement = m_Schule.k1a;
        m_Layout.m_pLetztesElement = nullptr;
        m_Lup.InitGrid();
        m_Layout.Fill();
        m_Layout.SetSelection(periode, 1);
    }
    std::string Text(int zeile, int spalte) const { return m_Grid.GetTextMatrix(zeile, spalte); }
    std::uint32_t Hintergrund(int zeile, int spalte) const
    {
        return static_cast<std::uint32_t>(m_Grid.GetCell(grid::Zelle::Hintergrund, zeile, spalte, zeile, spalte).AlsInt());
    }
    // A lesson of 1a (DE, Hugo), 1b (MA, Maier) and 1a (SP, Schmidt) at
    // Monday, period 2.
    CUnt& DreiZeilen(int nummer)
    {
        CUnt& unt = NeuerUnt(nummer, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101},
                                      {m_Schule.ma, {m_Schule.k1b}, m_Schule.maier},
                                      {m_Schule.sp, {m_Schule.k1a}, m_Schule.schmidt}});
        Platziere(unt, 0, Slot(1, 2));
        return unt;
    }

    CStp m_Stp{'K', 1};
    CStpLayout m_Layout{m_Stp};
    CGridKern m_Grid;
    CStpLup m_Lup{m_Grid};
};

TEST_F(StpLupTest, ALessonWithThreeLinesShowsItsNumberOnceAndOneRowPerLine)
{
    DreiZeilen(7);
    Zeigen();
    ASSERT_EQ(m_Lup.GetLetzteZeile(), 3);
    EXPECT_EQ(Text(0, 0), "U-Nr");
    EXPECT_EQ(Text(1, 0), "7");
    EXPECT_EQ(Text(2, 0), "");
    EXPECT_EQ(Text(3, 0), "");
    EXPECT_EQ(Text(1, 2), "1a");
    EXPECT_EQ(Text(2, 2), "1b");
    EXPECT_EQ(Text(3, 2), "1a");
    EXPECT_NE(Text(2, 1).find("Maier"), std::string::npos);
    // The rows lead to their lines; 1a's own lines are marked.
    for (int zeile = 1; zeile <= 3; ++zeile) {
        const CStpLupZeilen* rec = m_Lup.GetZeile(zeile);
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(rec->nKoppZeile, zeile - 1);
        EXPECT_EQ(rec->pUnt->m_nNummer, 7);
    }
    EXPECT_EQ(Hintergrund(1, 1), CStpLup::kMarkiert);
    EXPECT_NE(Hintergrund(2, 1), CStpLup::kMarkiert);
    EXPECT_EQ(Hintergrund(3, 1), CStpLup::kMarkiert);
    EXPECT_EQ(m_Lup.GetZeile(0), nullptr);
    EXPECT_EQ(m_Lup.GetZeile(4), nullptr);

    // Another cell empties every written row and its marks.
    m_Layout.SetSelection(1, 1);
    EXPECT_EQ(m_Lup.GetLetzteZeile(), 0);
    EXPECT_EQ(Text(1, 0), "");
    EXPECT_EQ(Text(2, 2), "");
    EXPECT_EQ(Hintergrund(1, 1), CStpLup::kHintergrund);
}

TEST_F(StpLupTest, TheTimeColumnShowsAPlacementInOneWeekOfTwoAndFixedLessonsAStar)
{
    const struct {
        std::uint8_t flags;
        std::uint32_t untFlags;
        const char* label;
        const char* zeit;
    } faelle[] = {
        {CUntStd::kZweiteHaelfte, 0, "1", "/2"},
        {CUntStd::kErsteHaelfte, 0, "1", "/1"},
        {CUntStd::kFixiert, 0, "1*", ""},
        {0, CUnt::kFixiert, "1*", ""},
    };
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    CUntStd& std = Platziere(unt, 0, Slot(1, 2));
    for (const auto& fall : faelle) {
        std.m_nFlags = fall.flags;
        unt.m_nFlags = fall.untFlags;
        Zeigen();
        EXPECT_EQ(Text(1, 0), fall.label);
        const std::string erwartet =
            std::string(fall.zeit).empty() ? "" : TheZeitraster().GetStunde(Slot(1, 2))->m_strName + fall.zeit;
        EXPECT_EQ(Text(1, m_Lup.SpalteZeit()), erwartet) << int(fall.flags);
    }
}

TEST_F(StpLupTest, TheSumRowNeedsTwoRowsAndSomeStudents)
{
    CUnt& unt = DreiZeilen(3);
    unt.m_aKoppZeilen[0].m_nSchueler1 = 12;
    unt.m_aKoppZeilen[1].m_nSchueler1 = 8;
    Zeigen();
    const int s = m_Lup.SpalteStudenten();
    EXPECT_EQ(Text(1, s), "12");
    EXPECT_EQ(Text(2, s), "8");
    EXPECT_EQ(Text(3, s), "");
    EXPECT_EQ(Text(4, s), "20");
    EXPECT_EQ(Text(4, s - 1), "Summe");

    // One line with students, one row (Monday, period 3): no sum.
    CUnt& einzeln = NeuerUnt(4, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    einzeln.m_aKoppZeilen[0].m_nSchueler1 = 12;
    Platziere(einzeln, 0, Slot(1, 3));
    Zeigen(3);
    EXPECT_EQ(m_Lup.GetLetzteZeile(), 1);
    EXPECT_EQ(Text(1, s), "12");
    EXPECT_EQ(Text(2, s - 1), "");
}

TEST_F(StpLupTest, TheTimeRequestGoesIntoTheFirstRowWithAnEmptyNumberColumn)
{
    m_Schule.k1a->m_Zeitwunsch.Set(Slot(1, 2), 5);
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    Platziere(unt, 0, Slot(1, 2));
    Zeigen();
    // One written row: the request goes into a new row 2.
    EXPECT_EQ(Text(1, 0), "1");
    EXPECT_EQ(Text(2, 0), "+2");

    // Three lessons fill column 0 of every row below the heading: no request.
    for (int nr = 2; nr <= 3; ++nr) {
        Platziere(NeuerUnt(nr, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}}), 0, Slot(1, 2));
    }
    Zeigen();
    ASSERT_EQ(m_Grid.GetRows(), 4);
    for (int zeile = 1; zeile <= 3; ++zeile) EXPECT_NE(Text(zeile, 0), "+2");
}

TEST_F(StpLupTest, ClickingARowMakesTheLinesElementsCurrentButNeverTheShownKind)
{
    DreiZeilen(5);
    Zeigen();
    CDaten& daten = TheDaten();
    daten.SetAktElement(m_Schule.k1a);
    EXPECT_FALSE(m_Lup.OnClick(0));          // the heading row
    EXPECT_FALSE(m_Lup.OnClick(9));          // beyond the rows
    EXPECT_EQ(daten.GetAktElement('L'), nullptr);
    // The row of the line of 1b and Maier: the teacher becomes current,
    // the class timetable keeps its class.
    ASSERT_TRUE(m_Lup.OnClick(2));
    EXPECT_EQ(daten.GetAktElement('L'), m_Schule.maier);
    EXPECT_EQ(daten.GetAktElement('K'), m_Schule.k1a);
    // The first line's room comes from its placement.
    ASSERT_TRUE(m_Lup.OnClick(1));
    EXPECT_EQ(daten.GetAktElement('L'), m_Schule.hugo);
    EXPECT_EQ(daten.GetAktElement('R'), m_Schule.r101);
}

TEST_F(StpLupTest, ChoosingARowBringsItsLessonToTheFrontOfItsCells)
{
    Platziere(NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}), 0, Slot(1, 2));
    Platziere(NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}}), 0, Slot(1, 2));
    Zeigen();
    ASSERT_EQ(Text(1, 0), "1");
    ASSERT_EQ(Text(2, 0), "2");
    EXPECT_FALSE(m_Lup.WaehleZeile(0, 0));
    ASSERT_TRUE(m_Lup.WaehleZeile(2, 1));
    CStpZelle* zelle = m_Layout.GetCell(2, 1);
    ASSERT_NE(zelle, nullptr);
    ASSERT_EQ(zelle->m_apUnt.size(), 2U);
    EXPECT_EQ(zelle->m_apUnt.front()->m_nNummer, 2);
    EXPECT_EQ(zelle->m_apStd.front(), &zelle->m_apUnt.front()->m_aStd[0]);
    EXPECT_EQ(Text(1, 0), "2");
    EXPECT_EQ(Text(2, 0), "1");
}

TEST_F(StpLupTest, WithOptionOThePaneKeepsTheWantedRows)
{
    DreiZeilen(1);
    Zeigen();
    // Four rows of 20 pixels (heading included): m = 80 * 10000 / 510.
    int m = 0;
    int f = 0;
    m_Lup.GetZeilenMasse(80, m, f);
    EXPECT_EQ(m, 1568);
    EXPECT_EQ(f, 80 * 100 - 3 * 1568);
    // Without option 'O' nothing follows the pane.
    m_Lup.MerkeZeilenZahl(200, 80);
    EXPECT_EQ(m_Stp.GetLupenZeilen(), 2);
    EXPECT_EQ(m_Lup.HoehenAenderung(80, 40), 0);
    m_Stp.SetFlag(CStp::kLupeAutomatisch, true);
    // Dragging the pane to 200 pixels stores the rows it shows.
    m_Lup.MerkeZeilenZahl(200, 80);
    EXPECT_EQ(m_Stp.GetLupenZeilen(), (200 * 100 + m / 2 - f) / m + 1);
    // Eight rows wanted: the pane grows to show them.
    m_Stp.SetLupenZeilen(8);
    const int ziel = (f + 7 * m) / 100;
    EXPECT_EQ(m_Lup.HoehenAenderung(80, 40), m / 500 + ziel - 40);
    // Close enough: nothing changes; in minute mode neither.
    EXPECT_EQ(m_Lup.HoehenAenderung(80, ziel + m / 500), 0);
    m_Lup.m_bMinuten = true;
    EXPECT_EQ(m_Lup.HoehenAenderung(80, 40), 0);
}

// Substitution planning with one substitution on every day and period.
class StpLupVertretung final : public IVertretungsDienste {
public:
    explicit StpLupVertretung(CVertretungSicht vtr) : m_Vtr(std::move(vtr)), m_pVorher(SetVertretungsDienste(this)) {}
    ~StpLupVertretung() override { SetVertretungsDienste(m_pVorher); }
    StpLupVertretung(const StpLupVertretung&) = delete;
    StpLupVertretung& operator=(const StpLupVertretung&) = delete;
    [[nodiscard]] bool IstAktiv() const override { return true; }
    [[nodiscard]] bool IstBlockiert(const CElement&, int, int) const override { return false; }
    [[nodiscard]] std::vector<CVertretungSicht> GetVertretungen(int tag, int, const CUnt*) const override
    {
        return tag != 0 ? std::vector<CVertretungSicht>{m_Vtr} : std::vector<CVertretungSicht>{};
    }
    // The lesson's classes take part as planned.
    [[nodiscard]] std::vector<CElement*> GetZeilenElemente(const CVtrZustand&, const CUnt& unt, int,
                                                           char art) const override
    {
        std::vector<CElement*> elemente;
        if (art == 'K') elemente.assign(unt.m_apKla.begin(), unt.m_apKla.end());
        return elemente;
    }
    [[nodiscard]] bool IstZeileEntfallen(const CVtrZustand&, const CUnt&, int) const override { return false; }

private:
    CVertretungSicht m_Vtr;
    IVertretungsDienste* m_pVorher;
};

TEST_F(StpLupTest, ASubstitutionBringsItsRowAndTheLessonItNamesFromOutsideTheCell)
{
    // One week shown: the cells carry dates.
    m_Stp.m_nVonTag = testenv::Datum(20240916).GetTag();
    m_Stp.m_nBisTag = testenv::Datum(20240920).GetTag();
    Platziere(NeuerUnt(3, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}), 0, Slot(1, 2));
    Platziere(NeuerUnt(9, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.schmidt}}), 0, Slot(1, 2));
    CVertretungSicht vtr;
    vtr.m_nUntNummer = 9;
    vtr.m_pVertreter = m_Schule.maier;
    vtr.m_pVertreterRaum = m_Schule.r102;
    vtr.m_apNeueKlassen = {m_Schule.k1a};
    StpLupVertretung vertretung(vtr);
    Zeigen();
    ASSERT_EQ(m_Lup.GetLetzteZeile(), 3);
    EXPECT_EQ(Text(1, 1), "Maier, R102");
    EXPECT_EQ(Text(1, 2), "1a");
    EXPECT_EQ(m_Grid.GetCell(grid::Zelle::Vordergrund, 1, 1, 1, 1).AlsInt(), static_cast<int>(CStpLup::kVeranstaltung));
    EXPECT_EQ(m_Lup.GetZeile(1)->pUnt, nullptr);
    EXPECT_FALSE(m_Lup.OnClick(1));
    EXPECT_EQ(Text(2, 0), "3");
    EXPECT_EQ(Text(3, 0), "9");
    // With the cell's substitution state the lines the substitutions change
    // stand in brackets.
    EXPECT_EQ(Text(3, 2), "(1b)");
}

TEST_F(StpLupTest, LightModeHidesTimeStudentsAndBandsAndMinuteModeAddsTheMinuteColumn)
{
    CProgModus::SetLightModus(true);
    m_Lup.InitGrid();
    CProgModus::SetLightModus(false);
    ASSERT_EQ(m_Grid.GetCols(), 7);
    for (const int spalte : {3, 4, 6}) EXPECT_TRUE(m_Grid.GetColHidden(spalte)) << spalte;
    for (const int spalte : {0, 1, 2, 5}) EXPECT_FALSE(m_Grid.GetColHidden(spalte)) << spalte;
    EXPECT_EQ(m_Grid.GetTextMatrix(0, 5), "Sondertext");

    m_Lup.m_bMinuten = true;
    m_Lup.InitGrid();
    ASSERT_EQ(m_Grid.GetCols(), 8);
    for (int spalte = 0; spalte < 8; ++spalte) EXPECT_FALSE(m_Grid.GetColHidden(spalte)) << spalte;
    EXPECT_EQ(m_Grid.GetTextMatrix(0, 3), "Zeit / Pause vor, nach");
    EXPECT_EQ(m_Grid.GetTextMatrix(0, m_Lup.SpalteZeit()), "Zeit");
    EXPECT_EQ(m_Grid.GetTextMatrix(0, 7), "Band");
    EXPECT_EQ(m_Grid.GetColAlignment(m_Lup.SpalteStudenten()), grid::kRechts);
}

TEST(StpLupKlammern, ParenthesesAreAddedOnce)
{
    EXPECT_EQ(CStpLup::Klammern(""), "");
    EXPECT_EQ(CStpLup::Klammern("Hugo"), "(Hugo)");
    EXPECT_EQ(CStpLup::Klammern("(Hugo)"), "(Hugo)");
    EXPECT_EQ(CStpLup::Klammern("(Hugo"), "((Hugo)");
}

TEST_F(StpLupTest, UnderAPlanningGridItShowsTheCurrentCellAndADoubleClickShowsTheLesson)
{
    // Placed through the elements' slot tables, as the planning grid reads them.
    CUnt& unt = NeuerUnt(7, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101},
                             {m_Schule.ma, {m_Schule.k1b}, m_Schule.maier},
                             {m_Schule.sp, {m_Schule.k1a}, m_Schule.schmidt}});
    ASSERT_TRUE(SetStunde(unt, Slot(1, 2)));
    CUnt& andere = NeuerUnt(8, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}});
    CPDlgFenster fenster("Pd", 'P');
    CPDlg grid(fenster);
    grid.SetUnt(&andere, 0);
    CGridKern lupenGrid;
    CStpLup lupe{lupenGrid};
    lupe.SetPDlg(&grid);
    grid.SetLupe([&lupe] { lupe.UpdateFromPDlg(); });
    lupe.InitGrid();
    grid.SetUnt(&unt, 0);
    int klasse = 0;
    for (int i = CPDlg::kErsteDatenZeile; i < grid.GetZeilenBenutzt(); ++i) {
        if (grid.Zeile(i).pElement == m_Schule.k1a) klasse = i;
    }
    ASSERT_GT(klasse, 0);
    const int spalte = grid.EigeneStunde(Slot(1, 2)) + 1;

    // The class row at Monday 2: one row per coupling line of the lesson.
    ASSERT_TRUE(grid.GotoCell(klasse, spalte, 0));
    ASSERT_EQ(lupe.GetLetzteZeile(), 3);
    EXPECT_EQ(lupenGrid.GetTextMatrix(1, 0), "7");
    EXPECT_EQ(lupenGrid.GetTextMatrix(2, 2), "1b");
    EXPECT_EQ(lupe.m_pElement, m_Schule.k1a);
    EXPECT_EQ(lupe.m_nStunde, Slot(1, 2));
    // The next period is empty; the lesson row has no element: both empty
    // the magnifier.
    ASSERT_TRUE(grid.GotoCell(klasse, spalte + 1, 0));
    EXPECT_EQ(lupe.GetLetzteZeile(), 0);
    ASSERT_TRUE(grid.GotoCell(klasse, spalte, 0));
    ASSERT_TRUE(grid.GotoCell(CPDlg::kErsteDatenZeile, spalte, 0));
    EXPECT_EQ(lupe.GetLetzteZeile(), 0);
    EXPECT_EQ(lupenGrid.GetTextMatrix(1, 0), "");

    // A double click on a lesson's row: the grid shows that lesson.
    ASSERT_TRUE(grid.GotoCell(klasse, spalte, 0));
    grid.SetUnt(&andere, 0);
    EXPECT_FALSE(lupe.WaehleZeile(2, 0));
    EXPECT_EQ(grid.GetFirstUnt(), &unt);
    // The heading row does nothing.
    grid.SetUnt(&andere, 0);
    EXPECT_FALSE(lupe.WaehleZeile(0, 0));
    EXPECT_EQ(grid.GetFirstUnt(), &andere);
}

}  // namespace
