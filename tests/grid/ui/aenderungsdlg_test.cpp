// The change-list dialog: rows newest first and the undo down to the
// selected row.

#include <gtest/gtest.h>

#include <QPushButton>

#include "grid/ui/aenderungsdlg.h"
#include "grid/ui/vsflexgrid.h"
#include "model/aenderungsliste.h"
#include "model/aenderungszeile.h"

namespace {

class AenderungsDlgTest : public ::testing::Test {
protected:
    void SetUp() override { TheAenderungsListe().Clear(); }
    void TearDown() override { TheAenderungsListe().Clear(); }
};

TEST_F(AenderungsDlgTest, RowsNewestFirstAndUndoDownToTheSelectedRow)
{
    for (int i = 1; i <= 4; ++i) {
        TheAenderungsListe().AddVtrAenderungText(i, 0, "alt" + std::to_string(i), "neu" + std::to_string(i));
    }
    TheAenderungsListe().AddZeitraum(true, 77);
    CAenderungsDlg dlg;
    CVSFlexGrid& grid = dlg.Grid();
    EXPECT_EQ(dlg.Knopf()->text(), "Rückgängig");
    ASSERT_EQ(grid.GetRows(), 6);
    EXPECT_EQ(grid.GetTextMatrix(0, 0), "Art");
    EXPECT_EQ(grid.GetTextMatrix(0, 4), "Neuer Wert");
    EXPECT_EQ(grid.GetTextMatrix(1, 0), "Verlegung");
    EXPECT_EQ(grid.GetTextMatrix(1, 1), "77");
    EXPECT_EQ(grid.GetTextMatrix(2, 0), "Vertretung");
    EXPECT_EQ(grid.GetTextMatrix(2, 3), "alt4");

    grid.SetRow(3);
    dlg.Knopf()->click();
    EXPECT_EQ(TheAenderungsListe().GetEintraege().size(), 2U);
    ASSERT_EQ(grid.GetRows(), 3);
    EXPECT_EQ(grid.GetTextMatrix(1, 4), "neu2");

    // The heading row takes back nothing but fills the rows again.
    grid.SetRow(0);
    dlg.Knopf()->click();
    EXPECT_EQ(TheAenderungsListe().GetEintraege().size(), 2U);
    EXPECT_EQ(grid.GetRows(), 3);
}

TEST_F(AenderungsDlgTest, KindTexts)
{
    CAenderung eintrag;
    eintrag.m_cArt = 'w';
    eintrag.m_nKey = 5;
    EXPECT_EQ(AenderungsZeile(eintrag)[0], "Veranst.");
    eintrag.m_cArt = 'q';
    EXPECT_EQ(AenderungsZeile(eintrag)[0], "Nicht spezifizierter Fehler");
    eintrag.m_cArt = 'K';
    eintrag.m_strName = "5a";
    EXPECT_EQ(AenderungsZeile(eintrag)[1], "5a");
    eintrag.m_cArt = 'Q';  // no list of that kind
    EXPECT_EQ(AenderungsZeile(eintrag)[0], "");
    EXPECT_EQ(AenderungsZeile(eintrag)[1], "");
}

}  // namespace
