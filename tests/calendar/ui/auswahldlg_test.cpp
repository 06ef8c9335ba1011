// The selection dialog: rows with check boxes, ticked by keys over the
// selected rows, by mouse buttons on the check column and by double click;
// a disabled row never gets checked.

#include <gtest/gtest.h>

#include <QPushButton>

#include "calendar/ui/auswahldlg.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgrid.h"

namespace {

std::vector<bool> Haken(const CAuswahlDlg& dlg)
{
    std::vector<bool> haken;
    for (const CAuswahlZeile& zeile : dlg.Zeilen()) haken.push_back(zeile.IsChecked());
    return haken;
}

CAuswahlDlg Dialog()
{
    std::vector<CAuswahlZeile> zeilen;
    for (const char* name : {"P1", "P2", "P3", "P4"}) zeilen.emplace_back(std::vector<std::string>{name, "3"});
    zeilen[3].m_nDisabled = 1;
    zeilen[1].m_aTexte.pop_back();
    return CAuswahlDlg(std::move(zeilen), "", {"Periode", "Anzahl Unterrichte"});
}

TEST(AuswahlDlgTest, KeysMouseAndDoubleClickTickRowsAndADisabledRowStaysUnchecked)
{
    CAuswahlDlg dlg = Dialog();
    CVSFlexGrid& grid = dlg.Grid();
    EXPECT_EQ(dlg.windowTitle(), "Auswahl");
    EXPECT_EQ(dlg.Ok()->text(), "Ok");
    EXPECT_EQ(dlg.Abbrechen()->text(), "Abbrechen");
    ASSERT_EQ(grid.GetRows(), 5);
    ASSERT_EQ(grid.GetCols(), 3);
    EXPECT_EQ(grid.GetTextMatrix(0, 0), "");
    EXPECT_EQ(grid.GetTextMatrix(0, 2), "Anzahl Unterrichte");
    EXPECT_EQ(grid.GetTextMatrix(2, 1), "P2");
    EXPECT_EQ(grid.GetTextMatrix(2, 2), "");  // fewer texts than columns
    EXPECT_EQ(Haken(dlg), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(grid.GetCell(grid::Zelle::Haken, 4, 0, 4, 0).AlsInt(), grid::kHakenLeer);

    // Three rows selected, the current one checked: Space unchecks all three.
    for (const int zeile : {1, 2, 3}) grid.SetIsSelected(zeile, true);
    grid.SetRow(2);
    dlg.Taste(32, 0);
    EXPECT_EQ(Haken(dlg), (std::vector<bool>{false, false, false, false}));
    dlg.Taste(45, 0);  // Insert
    EXPECT_EQ(Haken(dlg), (std::vector<bool>{true, true, true, false}));
    dlg.Taste(46, grid::kStrg);  // with Ctrl nothing happens
    EXPECT_EQ(Haken(dlg), (std::vector<bool>{true, true, true, false}));
    dlg.Taste(46, 0);  // Delete
    EXPECT_EQ(Haken(dlg), (std::vector<bool>{false, false, false, false}));

    // Mouse on the check column: a selected row applies to all selected.
    EXPECT_TRUE(dlg.MausDruck(grid::kTasteMitte, 0, 1, 0));
    EXPECT_EQ(Haken(dlg), (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(dlg.MausDruck(grid::kTasteRechts, 0, 3, 0));
    EXPECT_EQ(Haken(dlg), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(dlg.MausDruck(grid::kTasteLinks, 0, 1, 1));  // not the check column

    // An unselected row inverts itself; the disabled row stays unchecked.
    for (const int zeile : {1, 2, 3}) grid.SetIsSelected(zeile, false);
    EXPECT_TRUE(dlg.MausDruck(grid::kTasteLinks, 0, 4, 0));
    dlg.Doppelklick(4, 1);
    dlg.Doppelklick(2, 1);
    EXPECT_EQ(Haken(dlg), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(grid.GetCell(grid::Zelle::Haken, 2, 0, 2, 0).AlsInt(), grid::kHakenGesetzt);
}

}  // namespace
