#include <gtest/gtest.h>

#include "grid/griderweiterung.h"

namespace {

class GridErweiterungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.SetCols(4);
        g.SetRows(6);
    }
    CGridKern g;
    CGridErweiterung ex;
};

TEST_F(GridErweiterungTest, RowDataIsGuardedAndKeepsWholeAddresses)
{
    const double objekt = 1.5;
    CGridErweiterung::SetRowDataPtr(g, 2, &objekt);
    EXPECT_EQ(CGridErweiterung::GetRowDataPtr(g, 2), &objekt);
    EXPECT_EQ(CGridErweiterung::GetRowDataPtr(g, -1), nullptr);
    EXPECT_EQ(CGridErweiterung::GetRowDataPtr(g, g.GetRows()), nullptr);
    EXPECT_EQ(CGridErweiterung::GetRowDataPtr(g, 3), nullptr);
    CGridErweiterung::SetRowDataInt(g, 3, 42);
    EXPECT_EQ(CGridErweiterung::GetRowDataInt(g, 3), 42);
    EXPECT_EQ(CGridErweiterung::GetRowDataInt(g, 6), -1);
    EXPECT_EQ(CGridErweiterung::GetColDataInt(g, 4), 0);
}

TEST_F(GridErweiterungTest, NarrowColumnsAndLowRowsCountAsHidden)
{
    g.SetColWidth(-1, 1000);
    g.SetColWidth(1, 15);
    g.SetColWidth(2, 16);
    EXPECT_FALSE(CGridErweiterung::IsColVisible(g, 1));
    EXPECT_TRUE(CGridErweiterung::IsColVisible(g, 2));
    g.SetColHidden(3, true);
    EXPECT_EQ(CGridErweiterung::VisibleColsTwips(g), 1016);
    g.SetRowHeight(-1, 300);
    g.SetRowHeight(4, 0);
    g.SetRowHidden(5, true);
    EXPECT_FALSE(CGridErweiterung::IsRowVisible(g, 4));
    EXPECT_EQ(CGridErweiterung::VisibleRowsTwips(g), 1200);
}

TEST_F(GridErweiterungTest, CheckStatesAndBoolReads)
{
    g.SetCell(grid::Zelle::Haken, 1, 1, 1, 1, CGridWert(std::int32_t{1}));
    EXPECT_EQ(CGridErweiterung::GetCellCheckedAt(g, 1, 1), 1);
    EXPECT_EQ(CGridErweiterung::GetCellCheckedAt(g, 1, 2), 0);
    g.SetColDataType(2, grid::kTypBool);
    EXPECT_EQ(CGridErweiterung::GetCellCheckedAt(g, 1, 2), 2);
    g.SetCell(grid::Zelle::Fett, 2, 2, 2, 2, CGridWert(std::int32_t{13}));
    EXPECT_TRUE(CGridErweiterung::GetCellPropertyBool(g, grid::Zelle::Fett, 2, 2));
    EXPECT_EQ(CGridErweiterung::GetCellProperty(g, grid::Zelle::Text, 2, 2, 2, 2), 0);  // a text is no integer
}

TEST_F(GridErweiterungTest, SelectRangeKeepCurrentAndRestore)
{
    g.Select(2, 3);
    g.SetFillStyle(grid::kFuellenZelle);
    ex.SelectRangeKeepCurrent(g, 1, 1, 4, 2, 2);
    EXPECT_EQ(g.GetFillStyle(), grid::kFuellenBereich);
    g.SetCellBackColor(0xFF);
    EXPECT_EQ(g.ZelleRef(4, 2).hintergrund, 0xFFu);
    ex.RestoreCurrentCell(g, 0);
    EXPECT_EQ(g.GetRow(), 2);
    EXPECT_EQ(g.GetCol(), 3);
    EXPECT_EQ(g.GetFillStyle(), grid::kFuellenZelle);
    g.Select(3, 1);
    ex.RestoreCurrentCell(g, 2);  // nothing saved: stays, fill style from the flag
    EXPECT_EQ(g.GetRow(), 3);
    EXPECT_EQ(g.GetFillStyle(), grid::kFuellenBereich);
}

TEST_F(GridErweiterungTest, RangeBorderAndPictures)
{
    g.Select(1, 1);
    CGridErweiterung::DrawRangeBorder(g, 1, 1, 2, 2, 0xFF, 2);
    EXPECT_EQ(g.ZelleRef(1, 1).oben->nBreite, 2);
    EXPECT_FALSE(g.ZelleRef(1, 1).rechts);  // inner lines unchanged
    EXPECT_EQ(g.ZelleRef(2, 2).rechts->nBreite, 2);
    EXPECT_EQ(g.GetRow(), 1);

    CGridErweiterung::SetCellBitmap(g, 0, 1, 7);
    CGridErweiterung::SetCellBitmap(g, 1, 0, 7);
    CGridErweiterung::SetCellBitmap(g, 3, 3, 7);
    CGridErweiterung::SetCellBitmap(g, 5, 1, 7);
    CGridErweiterung::ClearPictures(g, -1, -1, -1, -1);
    EXPECT_EQ(g.ZelleRef(0, 1).bild.nId, 7);
    EXPECT_EQ(g.ZelleRef(1, 0).bild.nId, 7);
    EXPECT_EQ(g.ZelleRef(3, 3).bild.nId, 0);
    EXPECT_EQ(g.ZelleRef(5, 1).bild.nId, 0);
}

TEST_F(GridErweiterungTest, EmptyRowsAndColumnsIgnoreFixedCells)
{
    g.SetTextMatrix(2, 0, "Kopf");
    g.SetTextMatrix(0, 2, "Kopf");
    EXPECT_TRUE(CGridErweiterung::IsRowEmpty(g, 2));
    EXPECT_TRUE(CGridErweiterung::IsColEmpty(g, 2));
    g.SetTextMatrix(3, 2, "x");
    EXPECT_FALSE(CGridErweiterung::IsRowEmpty(g, 3));
    EXPECT_FALSE(CGridErweiterung::IsColEmpty(g, 2));
}

TEST_F(GridErweiterungTest, ScrollingRules)
{
    g.SetRows(100);
    g.SetRowHeight(-1, 100);
    g.SetFenster(5000, 1000);  // ten rows: the heading row and rows 1 .. 9
    ASSERT_EQ(g.GetBottomRow(), 9);
    CGridErweiterung::EnsureRowVisible(g, 20);
    EXPECT_EQ(g.GetTopRow(), 1 + 20 - 8);
    CGridErweiterung::EnsureRowVisible(g, 5);
    EXPECT_EQ(g.GetTopRow(), 5);

    g.SetTopRow(1);
    g.Select(50, 1);
    CGridErweiterung::CentreCurrentCell(g);
    EXPECT_EQ(g.GetTopRow(), 50 - 4);
    g.Select(3, 1);
    g.SetTopRow(1);
    CGridErweiterung::CentreCurrentCell(g);  // visible: left alone
    EXPECT_EQ(g.GetTopRow(), 1);
}

TEST_F(GridErweiterungTest, ClickWithoutMovementSelectsTheRowAndAMoveStartsADrag)
{
    g.SetMausZelle(3, 1);
    ASSERT_TRUE(ex.OnMouseDownDrag(g, grid::kTasteLinks, 0, 10.7f, 20.2f, -1));
    EXPECT_EQ(ex.GetDragStartRow(), 3);
    ex.OnMouseUpDrag(g, grid::kTasteLinks, 10, 20);
    EXPECT_EQ(g.GetRow(), 3);
    EXPECT_FALSE(ex.IsDragPending());

    g.Select(1, 1);
    ASSERT_TRUE(ex.OnMouseDownDrag(g, grid::kTasteLinks, 0, 10, 20, -1));
    EXPECT_FALSE(ex.OnMouseMoveDrag(grid::kTasteLinks, 20, 25));  // 15: not yet
    EXPECT_TRUE(ex.OnMouseMoveDrag(grid::kTasteLinks, 20, 26));   // 16: the drag starts
    EXPECT_TRUE(ex.IsDragStarted());
    ex.OnMouseUpDrag(g, grid::kTasteLinks, 20, 26);
    EXPECT_EQ(g.GetRow(), 1);
    EXPECT_FALSE(ex.OnMouseDownDrag(g, grid::kTasteLinks, 0, 10, 20, -1));  // until ResetDrag
    ex.ResetDrag();

    EXPECT_FALSE(ex.OnMouseDownDrag(g, grid::kTasteLinks, grid::kUmschalt, 10, 20, -1));
    EXPECT_FALSE(ex.OnMouseDownDrag(g, grid::kTasteRechts, 0, 10, 20, -1));
    EXPECT_FALSE(ex.OnMouseDownDrag(g, grid::kTasteLinks, 0, 10, 20, 2));  // not over column 2
    g.SetMausZelle(-1, -1);
    EXPECT_FALSE(ex.OnMouseDownDrag(g, grid::kTasteLinks, 0, 10, 20, -1));
}

}  // namespace
