// The heading dialog: six field rows from the caller's list, Delete, row
// drags, the size check and OK writing the list back.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "grid/gridcodes.h"
#include "grid/ui/ueberschriftdlg.h"
#include "grid/ui/vsflexgridex.h"
#include "report/ueberschriftfelder.h"
#include "support/testenv.h"

namespace {

class UeberschriftDlgTest : public ::testing::Test {
protected:
    void SetUp() override { testenv::Meldungen().Clear(); }
    void TearDown() override { testenv::Meldungen().Clear(); }

    static constexpr int kArten[] = {5, 6, 7, 8, 0x10009};
};

TEST_F(UeberschriftDlgTest, ShowsTheListInSixRowsAndOkKeepsWhatTheRowsShow)
{
    CObjListe liste;
    liste.SetText("5/200~6/150~8/100~7/90~9/80~1/70~2/60");  // seven entries
    CUeberschriftDlg dlg("Kurs", &liste);
    dlg.SetFelder(5, kArten);
    dlg.OnInitDialog();
    CVSFlexGridEx& g = dlg.Grid();
    EXPECT_EQ(dlg.windowTitle(), "Kurs");
    EXPECT_EQ(dlg.Label().text(), "Überschriftsfelder");
    EXPECT_EQ(dlg.OkKnopf().text(), "Ok");
    EXPECT_EQ(dlg.AbbrechenKnopf().text(), "Abbrechen");
    EXPECT_EQ(dlg.GetSpalten(), 3);
    EXPECT_EQ(dlg.GetZeilen(), 7);
    ASSERT_EQ(g.GetRows(), 7);
    EXPECT_EQ(g.GetTextMatrix(0, 1), "Feldart");
    EXPECT_EQ(g.GetTextMatrix(0, 2), "Größe (in %)");
    EXPECT_EQ(g.GetColComboList(1), "#5;Fach Kurzname|#6;Fach Langname|#7;Fach Alias|#8;Unt.-Nr.|#9;Unt. Alias|"
                                    "#0;<kein Feld>");
    EXPECT_EQ(g.GetTextMatrix(1, 0), "1");
    EXPECT_EQ(g.GetTextMatrix(6, 0), "6");
    EXPECT_EQ(g.GetTextMatrix(6, 1), "1");
    EXPECT_EQ(g.GetTextMatrix(6, 2), "70");

    dlg.OkKnopf().click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(liste.GetText(), "5/200~6/150~8/100~7/90~9/80~1/70");
}

TEST_F(UeberschriftDlgTest, EmptyRowsOfferNoFieldAndCancelLeavesTheList)
{
    CObjListe liste;
    liste.SetText("5/200");
    CUeberschriftDlg dlg("", &liste);
    dlg.OnInitDialog();
    CVSFlexGridEx& g = dlg.Grid();
    EXPECT_EQ(g.GetColComboList(1), "#0;<kein Feld>");
    EXPECT_EQ(g.GetTextMatrix(2, 1), "0");
    EXPECT_EQ(g.GetTextMatrix(2, 2), "100");
    g.SetTextMatrix(2, 1, "6");
    dlg.AbbrechenKnopf().click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(liste.GetText(), "5/200");
}

TEST_F(UeberschriftDlgTest, DeleteResetsTheRowAndOkDropsIt)
{
    CObjListe liste;
    liste.SetTyp(CObjListe::kTypKursListe);
    CUeberschriftDlg dlg("", &liste);
    dlg.OnInitDialog();
    CVSFlexGridEx& g = dlg.Grid();
    g.SetRow(2);
    short taste = grid::kTasteEntf;
    emit g.tasteRunter(taste, 0);
    EXPECT_EQ(g.GetTextMatrix(2, 1), "0");
    EXPECT_EQ(g.GetTextMatrix(2, 2), "100");
    dlg.OnOK();
    EXPECT_EQ(liste.GetText(), "5/200~8/100");
    EXPECT_EQ(liste.GetTyp(), CObjListe::kTypKursListe);  // the type stays
}

TEST_F(UeberschriftDlgTest, DraggedRowsAreRenumberedAndKeptInTheNewOrder)
{
    CObjListe liste;
    liste.SetText("5/200~6/150~8/100~7/90");
    CUeberschriftDlg dlg("", &liste);
    dlg.OnInitDialog();
    CVSFlexGridEx& g = dlg.Grid();
    g.SetRowPosition(4, 1);
    int position = 1;
    emit g.nachZeilenZug(4, position);
    for (int zeile = 1; zeile <= 6; ++zeile) EXPECT_EQ(g.GetTextMatrix(zeile, 0), std::to_string(zeile));
    dlg.OnOK();
    EXPECT_EQ(liste.GetText(), "7/90~5/200~6/150~8/100");
}

TEST_F(UeberschriftDlgTest, SizesOutsideFiftyToFiveHundredAreRefused)
{
    CObjListe liste;
    CUeberschriftDlg dlg("", &liste);
    dlg.OnInitDialog();
    CVSFlexGridEx& g = dlg.Grid();
    struct Fall {
        const char* text;
        bool abgelehnt;
    };
    const Fall faelle[] = {{"50", false}, {"500", false}, {"49", true}, {"501", true}, {"abc", true}, {"", true}};
    for (const Fall& fall : faelle) {
        testenv::Meldungen().Clear();
        g.SetEditText(fall.text);
        bool abbrechen = false;
        emit g.pruefeBearbeitung(1, 2, abbrechen);
        EXPECT_EQ(abbrechen, fall.abgelehnt) << fall.text;
        ASSERT_EQ(testenv::Meldungen().boxes.size(), fall.abgelehnt ? 1U : 0U) << fall.text;
        if (fall.abgelehnt) {
            EXPECT_NE(testenv::Meldungen().boxes[0].text.find("zwischen 50% und 500%"), std::string::npos);
        }
    }
    // The kind column is not checked.
    g.SetEditText("7");
    bool abbrechen = false;
    emit g.pruefeBearbeitung(1, 1, abbrechen);
    EXPECT_FALSE(abbrechen);
}

}  // namespace
