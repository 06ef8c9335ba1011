// Blocks of rows and columns in printed overviews.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "timetable/stp.h"
#include "timetable/stpblockteilung.h"
#include "timetable/stplayout.h"

namespace {

// A printed overview of 20 rows and 12 columns, all of them on the sheet.
struct BlockRaster {
    explicit BlockRaster(int zeilenBlock, int spaltenBlock = 0)
    {
        stp.m_nNachZeilen = zeilenBlock;
        stp.m_nNachSpalten = spaltenBlock;
        layout.m_nZeilen = layout.m_nZeilenProSeite = 20;
        layout.m_nSpalten = layout.m_nSpaltenProSeite = 12;
        layout.m_nFlags = CStpLayout::kDrucken;
    }
    CStp stp{'K', 20};
    CStpLayout layout{stp};
};

TEST(StpBlockTeilung, BlockStartsAndNumbers)
{
    BlockRaster raster(5, 4);
    CStpBlockTeilung teilung;
    teilung.Init(raster.layout);
    const std::vector<int> starts = {6, 11, 16};
    for (int zeile = 1; zeile <= 20; ++zeile) {
        EXPECT_EQ(teilung.IsRowBlockStart(zeile), std::count(starts.begin(), starts.end(), zeile)) << zeile;
        EXPECT_EQ(teilung.RowBlockIndex(zeile, 0), (zeile - 1) / 5) << zeile;
    }
    EXPECT_EQ(teilung.m_nZeilenBloeckeAlle, 3);
    EXPECT_EQ(teilung.IsColBlockStart(5), 1);
    EXPECT_EQ(teilung.IsColBlockStart(1), 0);
    EXPECT_EQ(teilung.ColBlockIndex(12), 2);
}

TEST(StpBlockTeilung, BlockOfOneRowStartsAtEveryRowAfterTheFirst)
{
    BlockRaster raster(1);
    CStpBlockTeilung teilung;
    teilung.Init(raster.layout);
    EXPECT_EQ(teilung.IsRowBlockStart(1), 0);
    for (int zeile = 2; zeile <= 20; ++zeile) {
        EXPECT_EQ(teilung.IsRowBlockStart(zeile), 1);
        // A block starts exactly where the block number changes.
        EXPECT_EQ(teilung.RowBlockIndex(zeile, 0), teilung.RowBlockIndex(zeile - 1, 0) + 1);
    }
    EXPECT_EQ(teilung.ColBlockIndex(7), 0) << "no column blocks";
}

TEST(StpBlockTeilung, NoBlocksOnTheScreenOrInSingleTimetables)
{
    BlockRaster bildschirm(5, 4);
    bildschirm.layout.m_nFlags = 0;
    CStpBlockTeilung teilung;
    teilung.Init(bildschirm.layout);
    EXPECT_EQ(teilung.IsRowBlockStart(6), 0);
    EXPECT_EQ(teilung.RowBlockIndex(12, 1), 0);
    EXPECT_EQ(teilung.IsColBlockStart(5), 0);

    BlockRaster einzel(5, 4);
    einzel.stp.m_nFormat = 10;
    teilung.Init(einzel.layout);
    EXPECT_EQ(teilung.IsRowBlockStart(6), 0);
    EXPECT_EQ(teilung.m_nStart1, 1);
}

TEST(StpBlockTeilung, LeftOutRowsDoNotCount)
{
    BlockRaster raster(5);
    // Rows 2 and 3 are empty and not printed: printed row 6 is grid row 8.
    raster.layout.m_aLeereZeilen = {2, 3};
    CStpBlockTeilung teilung;
    teilung.Init(raster.layout);
    EXPECT_EQ(teilung.IsRowBlockStart(6), 0);
    EXPECT_EQ(teilung.IsRowBlockStart(8), 1);
    EXPECT_EQ(teilung.RowBlockIndex(7, 0), 0);
    EXPECT_EQ(teilung.RowBlockIndex(8, 0), 1);
    EXPECT_EQ(teilung.RowBlockIndex(7, 1), 1) << "option 1 counts every row";
}

}  // namespace
