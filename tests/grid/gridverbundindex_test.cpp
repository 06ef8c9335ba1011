// The merged ranges looked up by row and column: ranges added and taken
// out, cells on and just beyond each edge of a range, and a grid whose
// ranges follow its texts, rows and merge settings.
#include <gtest/gtest.h>

#include <vector>

#include "grid/gridkern.h"
#include "grid/gridverbundindex.h"

namespace {

struct VerbundFall {
    int zeile;
    int spalte;
    const CGridBereich* erwartet;
};

void VerbundPruefen(const CGridVerbundIndex& index, const std::vector<VerbundFall>& faelle)
{
    for (const VerbundFall& f : faelle) {
        const CGridBereich* gefunden = index.Finden(f.zeile, f.spalte);
        if (f.erwartet == nullptr) {
            EXPECT_EQ(gefunden, nullptr) << f.zeile << "," << f.spalte;
        } else {
            ASSERT_NE(gefunden, nullptr) << f.zeile << "," << f.spalte;
            EXPECT_EQ(*gefunden, *f.erwartet) << f.zeile << "," << f.spalte;
        }
    }
}

TEST(GridVerbundIndex, FindsTheRangeOfEveryCellUpToItsEdgesAndForgetsARangeTakenOut)
{
    const CGridBereich ecke{0, 0, 1, 0};    // the grid's first column over two rows
    const CGridBereich breit{0, 1, 0, 4};   // a caption across four columns
    const CGridBereich block{3, 2, 5, 3};   // two columns over three rows
    const CGridBereich daneben{4, 4, 4, 6}; // beside the block, in one of its rows
    CGridVerbundIndex index({ecke, breit, block});
    index.Hinzufuegen(daneben);
    index.Hinzufuegen(CGridBereich{-1, 0, 2, 0});  // before the first row: not taken
    index.Hinzufuegen(CGridBereich{7, 3, 6, 3});   // ends before it starts: not taken
    EXPECT_EQ(index.Bereiche(), (std::vector<CGridBereich>{ecke, breit, block, daneben}));
    VerbundPruefen(index, {
                       {0, 0, &ecke}, {1, 0, &ecke}, {2, 0, nullptr}, {-1, 0, nullptr}, {0, -1, nullptr},
                       {0, 1, &breit}, {0, 4, &breit}, {0, 5, nullptr}, {1, 1, nullptr},
                       {2, 2, nullptr}, {3, 1, nullptr}, {3, 2, &block}, {5, 3, &block}, {5, 4, nullptr}, {6, 2, nullptr},
                       {4, 3, &block}, {4, 4, &daneben}, {4, 6, &daneben}, {4, 7, nullptr}, {3, 4, nullptr},
                       {99, 0, nullptr},
                   });

    EXPECT_TRUE(index.Entfernen(block));
    EXPECT_FALSE(index.Entfernen(block));
    EXPECT_FALSE(index.Entfernen(CGridBereich{0, 1, 0, 3}));  // only the range as it was added
    VerbundPruefen(index, {{3, 2, nullptr}, {4, 3, nullptr}, {4, 4, &daneben}, {0, 4, &breit}, {1, 0, &ecke}});
    index.Hinzufuegen(block);
    VerbundPruefen(index, {{4, 3, &block}, {4, 4, &daneben}});
    EXPECT_EQ(index.Bereiche(), (std::vector<CGridBereich>{ecke, breit, daneben, block}));
}

// The grid works its ranges out once after a change; every kind of change
// that joins or parts cells is seen at the next look-up.
TEST(GridVerbundIndex, TheGridsRangesFollowTextsRowsAndMergeSettings)
{
    CGridKern g;
    g.SetCols(4);
    g.SetRows(4);
    g.SetFixedRows(1);
    g.SetMergeCells(grid::kVerbindenFrei);
    g.SetMergeRow(0, true);
    g.SetMergeCol(0, true);
    for (int s = 0; s < 3; ++s) g.SetTextMatrix(0, s, "Mo");
    for (int z = 1; z < 4; ++z) g.SetTextMatrix(z, 0, "1a");
    EXPECT_EQ(g.VerbundBereich(0, 2), (CGridBereich{0, 0, 0, 2}));
    EXPECT_EQ(g.VerbundBereich(3, 0), (CGridBereich{1, 0, 3, 0}));

    g.SetTextMatrix(0, 1, "Di");  // a text parts the caption
    EXPECT_EQ(g.VerbundBereich(0, 2), (CGridBereich{0, 2, 0, 2}));
    EXPECT_EQ(g.VerbundBereich(0, 0), (CGridBereich{0, 0, 0, 0}));
    g.SetRows(5);  // a new row, empty: the column's range stays
    g.SetTextMatrix(4, 0, "1a");
    EXPECT_EQ(g.VerbundBereich(2, 0), (CGridBereich{1, 0, 4, 0}));
    g.RemoveItem(2);
    EXPECT_EQ(g.VerbundBereich(1, 0), (CGridBereich{1, 0, 3, 0}));
    g.SetMergeCol(0, false);
    EXPECT_EQ(g.VerbundBereich(2, 0), (CGridBereich{2, 0, 2, 0}));
    g.SetMergeCol(0, true);
    g.SetMergeCells(grid::kVerbindenNie);
    EXPECT_EQ(g.VerbundBereich(2, 0), (CGridBereich{2, 0, 2, 0}));
    EXPECT_TRUE(g.VerbundBereiche().empty());
}

// A caption across columns does not widen one of them; the cells beside
// it and below it still do.
TEST(GridVerbundIndex, AutoSizeSkipsOnlyTheCellsOfACaptionAcrossColumns)
{
    CGridKern g;
    g.SetCols(3);
    g.SetRows(3);
    g.SetMergeCells(grid::kVerbindenFrei);
    g.SetMergeRow(0, true);
    g.SetTextMatrix(0, 0, "eine lange Ueberschrift");
    g.SetTextMatrix(0, 1, "eine lange Ueberschrift");
    g.SetTextMatrix(0, 2, "ganz allein hier");  // one cell: counts
    g.SetTextMatrix(2, 0, "abc");
    g.SetTextMatrix(1, 1, "a");
    g.AutoSize(0, 2);
    EXPECT_EQ(g.GetColWidth(0), 300 + 120);
    EXPECT_EQ(g.GetColWidth(1), 100 + 120);
    EXPECT_EQ(g.GetColWidth(2), 1600 + 120);
    g.SetTextMatrix(0, 1, "kurz");  // the caption parts: both cells count
    g.AutoSize(0, 2);
    EXPECT_EQ(g.GetColWidth(0), 2300 + 120);
    EXPECT_EQ(g.GetColWidth(1), 400 + 120);
}

}  // namespace
