#include <gtest/gtest.h>

#include <string>

#include "grid/bereich.h"
#include "grid/gridkern.h"

namespace {

class BereichTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Grid.SetRows(10);
        m_Grid.SetCols(5);
        m_Grid.SetFixedRows(1);
        m_Grid.SetFixedCols(1);
        m_Grid.SetRow(3);
        m_Grid.SetCol(2);
        m_Grid.SetFillStyle(grid::kFuellenZelle);
    }
    void ErwarteUnveraendert() const
    {
        EXPECT_EQ(m_Grid.GetRow(), 3);
        EXPECT_EQ(m_Grid.GetCol(), 2);
        EXPECT_EQ(m_Grid.GetFillStyle(), grid::kFuellenZelle);
    }
    [[nodiscard]] int Setting(grid::Zelle e, int z, int s) const
    {
        return m_Grid.GetCell(e, z, s, z, s).AlsZahl();
    }

    CGridKern m_Grid;
};

TEST_F(BereichTest, RangeOperationsApplyToTheWholeRectangleAndKeepCurrentCellAndFillStyle)
{
    GridSetRangeText(m_Grid, CGridBereich{1, 1, 2, 3}, "x");
    ErwarteUnveraendert();
    EXPECT_EQ(m_Grid.GetTextMatrix(1, 1), "x");
    EXPECT_EQ(m_Grid.GetTextMatrix(2, 3), "x");
    EXPECT_EQ(m_Grid.GetTextMatrix(3, 3), "");

    GridSetRangeAlignment(m_Grid, grid::kRechts, CGridBereich{5, 2, 6, 99});  // beyond the last column
    ErwarteUnveraendert();
    EXPECT_EQ(Setting(grid::Zelle::Ausrichtung, 6, 4), grid::kRechts);
    EXPECT_EQ(Setting(grid::Zelle::Ausrichtung, 6, 1), grid::kStandardAusrichtung);

    GridSetRangeBorder(m_Grid, CGridBereich{1, 1, 1, 1}, 0xFF, kRahmenDick);
    GridSetRangeProp57(m_Grid, CGridBereich{1, 1, 1, 1}, 3);
    GridSortRange(m_Grid, 1, 1, 4, grid::kSortAuf);
    ErwarteUnveraendert();

    // A fill style of 1 stays 1.
    m_Grid.SetFillStyle(grid::kFuellenBereich);
    GridSetRangeText(m_Grid, CGridBereich{8, 1, 8, 1}, "y");
    EXPECT_EQ(m_Grid.GetFillStyle(), grid::kFuellenBereich);
}

TEST_F(BereichTest, ColoursAreClippedToTheGridAndColourZeroIsWrittenAsOne)
{
    GridSetRangeColour(m_Grid, CGridBereich{2, 3, 1, 9}, 0, 0);  // last row before the first: raised to it
    EXPECT_EQ(Setting(grid::Zelle::Hintergrund, 2, 3), 1);
    EXPECT_EQ(Setting(grid::Zelle::Hintergrund, 2, 4), 1);
    EXPECT_EQ(Setting(grid::Zelle::Hintergrund, 1, 3), 0);

    GridSetRangeColour(m_Grid, CGridBereich{1, 1, 1, 1}, 0x00FF00, kFarbeVordergrund);
    EXPECT_EQ(Setting(grid::Zelle::Vordergrund, 1, 1), 0x00FF00);
    GridSetRangeColour(m_Grid, CGridBereich{10, 1, 12, 1}, 0x00FF00, 0);  // first row outside: nothing
    GridSetRangeAlignment(m_Grid, grid::kMitte, CGridBereich{1, 5, 1, 6});

    GridSetCellColours(m_Grid, 4, 4, 0x0000FF, 0xFFFFFF);
    EXPECT_EQ(Setting(grid::Zelle::Vordergrund, 4, 4), 0x0000FF);
    EXPECT_EQ(Setting(grid::Zelle::Hintergrund, 4, 4), 0xFFFFFF);
    GridSetCellColours(m_Grid, 4, 5, 1, 1);  // outside: nothing
    ErwarteUnveraendert();
}

TEST_F(BereichTest, SortingARangeNeedsTwoRowsAndLeavesTheOtherRows)
{
    const char* texte[] = {"", "d", "c", "b", "a", "z", "", "", "", ""};
    for (int z = 1; z < 10; ++z) m_Grid.SetTextMatrix(z, 1, texte[z]);
    GridSortRange(m_Grid, 1, 2, 2, grid::kSortAuf);
    EXPECT_EQ(m_Grid.GetTextMatrix(2, 1), "c");
    GridSortRange(m_Grid, 1, 2, 4, grid::kSortAuf);
    EXPECT_EQ(m_Grid.GetTextMatrix(1, 1), "d");
    EXPECT_EQ(m_Grid.GetTextMatrix(2, 1), "a");
    EXPECT_EQ(m_Grid.GetTextMatrix(4, 1), "c");
    EXPECT_EQ(m_Grid.GetTextMatrix(5, 1), "z");
}

TEST_F(BereichTest, SetUpSwitchesAndSelectedRanges)
{
    GridStandardSetup(m_Grid);
    EXPECT_EQ(m_Grid.GetAllowUserResizing(), 1);
    EXPECT_EQ(m_Grid.GetScrollBars(), grid::kBalkenBeide);
    EXPECT_EQ(m_Grid.GetColAlignment(0), grid::kLinks);
    EXPECT_EQ(m_Grid.GetEditable(), 1);
    EXPECT_EQ(m_Grid.GetFillStyle(), grid::kFuellenBereich);
    EXPECT_EQ(m_Grid.GetGridColor(), grid::kGitterGrau);
    EXPECT_EQ(m_Grid.GetOption(101), 1);

    GridSetEditable(m_Grid, 5);
    EXPECT_EQ(m_Grid.GetEditable(), 1);
    GridSetEditable(m_Grid, 0);
    EXPECT_EQ(m_Grid.GetEditable(), 0);
    GridSetRedraw(m_Grid, 7);
    EXPECT_TRUE(m_Grid.GetRedraw());
    GridSetAllColAlignment(m_Grid, grid::kMitte);
    EXPECT_EQ(m_Grid.GetColAlignment(4), grid::kMitte);

    m_Grid.Select(7, 4, 2, 1);
    int erste = 0;
    int letzte = 0;
    GridSelectedRows(m_Grid, erste, letzte);
    EXPECT_EQ(erste, 2);
    EXPECT_EQ(letzte, 7);
    GridSelectedCols(m_Grid, erste, letzte);
    EXPECT_EQ(erste, 1);
    EXPECT_EQ(letzte, 4);
}

TEST_F(BereichTest, KeepTopRowScrollsOnlyWhenTheCurrentRowIsOutOfSight)
{
    m_Grid.SetRows(200);
    const int oben = m_Grid.GetTopRow();
    const int unten = m_Grid.GetBottomRow();
    ASSERT_GT(unten, oben + 2);
    m_Grid.SetRow(oben + 1);
    GridKeepTopRow(m_Grid);
    EXPECT_EQ(m_Grid.GetTopRow(), oben);

    m_Grid.SetRow(unten + 10);
    GridKeepTopRow(m_Grid);
    EXPECT_EQ(m_Grid.GetTopRow(), oben + (unten + 10) - (unten - 1));
    m_Grid.SetRow(2);
    GridKeepTopRow(m_Grid);
    EXPECT_EQ(m_Grid.GetTopRow(), 2);
}

}  // namespace
