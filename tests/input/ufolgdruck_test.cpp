// The print choices of the lesson sequences window: range, cleaned numbers
// and the fixed and printed columns.

#include <gtest/gtest.h>

#include "input/fenster_ufolg.h"
#include "input/ufolgdruck.h"

namespace {

TEST(UFolgDruck, RangeOfASingleCellIsEverySequence)
{
    const SUFolgBereich alle = UFolgDruckBereich(2, 3, 2, 3, 6, 9);
    EXPECT_EQ(alle.ersteSpalte, 0);
    EXPECT_EQ(alle.letzteSpalte, 8);
    EXPECT_EQ(alle.ersteZeile, 1);
    EXPECT_EQ(alle.letzteZeile, 4);  // not the spare row
    const SUFolgBereich block = UFolgDruckBereich(3, 4, 1, 2, 6, 9);
    EXPECT_EQ(block.ersteSpalte, 2);
    EXPECT_EQ(block.letzteSpalte, 4);
    EXPECT_EQ(block.ersteZeile, 1);
    EXPECT_EQ(block.letzteZeile, 3);
}

TEST(UFolgDruck, NumbersAndColumns)
{
    UFolgDruckZahlen zahlen{};
    zahlen[CFensterUFolg::kZellBreite] = -4;
    UFolgDruckZahlenBereinigen(zahlen);
    EXPECT_EQ(zahlen[CFensterUFolg::kSpaltenJeSeite], 10);  // 0 gives 10
    EXPECT_EQ(zahlen[CFensterUFolg::kZellBreite], 0);
    zahlen[CFensterUFolg::kSpaltenJeSeite] = 1;  // the valid extreme stays
    UFolgDruckZahlenBereinigen(zahlen);
    EXPECT_EQ(zahlen[CFensterUFolg::kSpaltenJeSeite], 1);

    // Simultaneous lessons: name and hours are fixed; the range moves behind them.
    zahlen[CFensterUFolg::kSpaltenJeSeite] = 9999;
    SUFolgBereich bereich{0, 7, 1, 3};
    SUFolgDruckLayout layout = UFolgDruckLayoutBerechnen(zahlen, '2', bereich);
    EXPECT_EQ(layout.fixSpalten, 2);
    EXPECT_EQ(bereich.ersteSpalte, 2);
    EXPECT_EQ(layout.spalten, 6);

    // A range already behind the fixed columns prints none unless asked.
    bereich = {3, 7, 1, 3};
    EXPECT_EQ(UFolgDruckLayoutBerechnen(zahlen, '2', bereich).fixSpalten, 0);
    zahlen[CFensterUFolg::kFixSpalten] = 1;
    EXPECT_EQ(UFolgDruckLayoutBerechnen(zahlen, '3', bereich).fixSpalten, 1);
    zahlen[CFensterUFolg::kSpaltenJeSeite] = 2;
    EXPECT_EQ(UFolgDruckLayoutBerechnen(zahlen, '3', bereich).spalten, 2);
}

}  // namespace
