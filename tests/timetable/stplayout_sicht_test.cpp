// The visible part of a timetable layout: fitting it to an area, scrolling
// and the selected cell.

#include <gtest/gtest.h>

#include <string>

#include "model/kla.h"
#include "model/zeitraster.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpzelle.h"

namespace {

constexpr int kKopfBreite = 50;
constexpr int kKopfHoehe = 30;
constexpr int kZellBreite = 100;
constexpr int kZellHoehe = 40;

class StpSichtTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20250901, 20260630);
    }
    void TearDown() override
    {
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }

    // A layout of the form over a week with the test measures.
    static void Baue(CStp& stp, CStpLayout& layout)
    {
        stp.m_nVonTag = testenv::Datum(20250915).GetTag();
        stp.m_nBisTag = testenv::Datum(20250921).GetTag();
        stp.m_nZeilenKopfBreite = kKopfBreite;
        stp.m_nKopfHoehe = kKopfHoehe;
        stp.m_nSpaltenBreite = kZellBreite;
        stp.m_nZeilenHoehe = kZellHoehe;
        layout.Build(stp);
    }

    // An area of whole columns and rows plus a part of one more each.
    static void Passe(CStpLayout& layout, int spalten, int zeilen, int flags = 0)
    {
        layout.FitToWindow(0, kKopfHoehe + zeilen * kZellHoehe + kZellHoehe / 2,
                           kKopfBreite + spalten * kZellBreite + kZellBreite / 2, 0, flags);
    }
};

TEST_F(StpSichtTest, NarrowAreaStillShowsOneColumn)
{
    CStp stp('K', 1);
    CStpLayout layout(stp);
    Baue(stp, layout);
    layout.FitToWindow(0, 500, kKopfBreite / 2, 0, 0);
    EXPECT_EQ(layout.m_nSpaltenPassend, 1);
    EXPECT_EQ(layout.m_nSpaltenProSeite, 1);
    EXPECT_EQ(layout.m_nBreite, kKopfBreite + kZellBreite);
}

TEST_F(StpSichtTest, ZeroMeasuresFitEverything)
{
    CStp stp('K', 1);
    CStpLayout layout(stp);
    Baue(stp, layout);
    layout.m_nZellBreite = 0;
    layout.m_nZellHoehe = 0;
    layout.FitToWindow(0, 100, 100, 0, CStpLayout::kPassendWird);
    EXPECT_EQ(layout.m_nSpaltenPassend, 5);
    EXPECT_EQ(layout.m_nZeilenPassend, 6);
    EXPECT_EQ(layout.m_nFlags & (CStpLayout::kMehrSpalten | CStpLayout::kMehrZeilen), 0);
}

TEST_F(StpSichtTest, PartlyVisibleColumnAtTheFarRight)
{
    // Hours 1 to 12 across: 12 columns, 7 fit and part of the eighth.
    CStp stp('K', 20);
    stp.m_nLetzteWochenStunde = 12;
    CStpLayout layout(stp);
    Baue(stp, layout);
    ASSERT_EQ(layout.m_nSpalten, 12);
    Passe(layout, 7, 3);
    EXPECT_EQ(layout.m_nSpaltenPassend, 7);
    EXPECT_EQ(layout.m_nSpaltenTeil, 8);
    EXPECT_EQ(layout.m_nSpaltenProSeite, 8);
    EXPECT_NE(layout.m_nFlags & CStpLayout::kMehrSpalten, 0);

    layout.ScrollBy(0, 100);
    EXPECT_EQ(layout.m_nErsteSpalte, 6);
    EXPECT_EQ(layout.m_nSpaltenProSeite, 7);
    EXPECT_EQ(layout.m_nFlags & CStpLayout::kMehrSpalten, 0);
}

TEST_F(StpSichtTest, SelectionMovesUpFromAMissingPeriod)
{
    // Saturday has four periods only.
    testenv::SetZeitraster(0, 0);
    CZeitraster& raster = TheZeitraster();
    raster.SetGrunddaten(6, 6, 0, 0, 1, 0, 0);
    raster.CreateTage();
    for (int tag = 1; tag <= 6; ++tag) {
        raster.SetTagesbereich(tag, 1, tag == 6 ? 4 : 6, 0, 0, 0, 0);
        raster.BuildTag(tag);
    }
    raster.Rebuild();
    raster.ComputeStundenFlags();

    CStp stp('K', 1);
    CStpLayout layout(stp);
    Baue(stp, layout);
    ASSERT_EQ(layout.m_nSpalten, 6);
    // The cell object exists, yet the layout knows no cell there.
    EXPECT_NE(layout.Zellen()[static_cast<std::size_t>(6 * 4 + 5)], nullptr);
    EXPECT_EQ(layout.GetCell(5, 6), nullptr);

    Passe(layout, 6, 6, CStpLayout::kPassendWird);
    layout.SetSelection(6, 6);
    EXPECT_EQ(layout.m_nSelZeile, 4);
    EXPECT_EQ(layout.m_nSelSpalte, 6);
    EXPECT_EQ(layout.m_pSelZelle, layout.GetCell(4, 6));
}

TEST_F(StpSichtTest, CoveredCellGivesWayToTheStartOfItsRun)
{
    CStp stp('K', 1);
    CStpLayout layout(stp);
    Baue(stp, layout);
    Passe(layout, 5, 6, CStpLayout::kPassendWird);
    // A double period in periods 2 and 3 of Tuesday.
    layout.GetCell(2, 2)->m_nVerbund = CStpZelle::kDecktFolgende1;
    layout.GetCell(3, 2)->m_nVerbund = CStpZelle::kGedeckt1;
    layout.m_nSelZeile = 3;
    layout.m_nSelSpalte = 2;
    layout.FixSelection();
    EXPECT_EQ(layout.m_nSelZeile, 2);
    EXPECT_EQ(layout.m_nSuchModus, 2);
    EXPECT_EQ(layout.m_pSelZelle, layout.GetCell(2, 2));
    // In a week the selected cell's day is kept.
    EXPECT_EQ(layout.m_nLetzterTag, testenv::Datum(20250916).GetTag());
}

TEST_F(StpSichtTest, ScrollingAnOverviewKeepsTheSelectedCell)
{
    for (int i = 0; i < 7; ++i) fixture::NeuesElement('K', "9" + std::string(1, static_cast<char>('a' + i)));
    CStp stp('K', 20);
    CStpLayout layout(stp);
    Baue(stp, layout);
    ASSERT_EQ(layout.m_nZeilen, 10);
    Passe(layout, 4, 3, CStpLayout::kPassendWird);
    layout.SetSelection(2, 3);
    CStpZelle* vorher = layout.m_pSelZelle;
    layout.ScrollBy(1, 0);
    EXPECT_EQ(layout.m_nErsteZeile, 2);
    EXPECT_EQ(layout.m_nSelZeile, 1);
    EXPECT_EQ(layout.m_pSelZelle, vorher);
    // Never beyond the last rows that fit.
    layout.ScrollBy(20, 0);
    EXPECT_EQ(layout.m_nErsteZeile, 8);
}

TEST_F(StpSichtTest, ScrollToTheCurrentElement)
{
    for (int i = 0; i < 7; ++i) fixture::NeuesElement('K', "9" + std::string(1, static_cast<char>('a' + i)));
    CStp stp('K', 20);
    CStpLayout layout(stp);
    Baue(stp, layout);
    Passe(layout, 4, 3, CStpLayout::kPassendWird);
    layout.m_pElement = static_cast<CStpEl*>(Liste('K').GetAt(8));
    EXPECT_EQ(layout.ScrollToElement(), 8);
    EXPECT_EQ(layout.m_nErsteZeile + layout.m_nSelZeile - 1, 9);
    EXPECT_LE(layout.m_nErsteZeile, 8);
    layout.m_pElement = m_Schule.k1a;
    EXPECT_EQ(layout.ScrollToElement(), 0);
    EXPECT_EQ(layout.m_nErsteZeile, 1);
    EXPECT_EQ(layout.m_nSelZeile, 1);
}

TEST_F(StpSichtTest, SlotPositionInTheWindow)
{
    CStp stp('K', 1);
    CStpLayout layout(stp);
    Baue(stp, layout);
    Passe(layout, 3, 6, CStpLayout::kPassendWird);
    int zeile = 0;
    int spalte = 0;
    // Wednesday, period 2.
    EXPECT_TRUE(layout.FindSlotCell(14, zeile, spalte));
    EXPECT_EQ(zeile, 2);
    EXPECT_EQ(spalte, 3);
    // Thursday lies right of the three visible columns.
    EXPECT_FALSE(layout.FindSlotCell(20, zeile, spalte));
    EXPECT_EQ(zeile, 0);

    CStp woche('K', 11);
    CStpLayout layout11(woche);
    Baue(woche, layout11);
    EXPECT_FALSE(layout11.FindSlotCell(14, zeile, spalte));
    EXPECT_EQ(spalte, 0);
}

}  // namespace
