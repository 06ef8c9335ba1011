// The modal message list: its buttons by mode and errors, numbered rows
// with coloured error numbers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>

#include "grid/ui/vsflexgridex.h"
#include "planning/meldungen.h"
#include "planning/ui/meldungendlg.h"
#include "support/ui/gittersicht.h"

namespace {

TEST(MeldungenDlg, ErrorsDisableOkInACheckAndModeZeroShowsOkAlone)
{
    CMeldungen m;
    m.Clear(11557);
    m.Add("Fehler eins", CMeldungen::kGezaehlt);
    m.Add("weiter", 0);
    m.Add("Hinweis", CMeldungen::kGezaehlt | CMeldungen::kHinweis);
    CMeldungenDlg pruefung(m, 1);
    EXPECT_FALSE(pruefung.Controls().ok->isEnabled());
    EXPECT_FALSE(pruefung.Controls().abbrechen->isHidden());
    EXPECT_EQ(pruefung.Controls().abbrechen->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(pruefung.windowTitle(), QStringLiteral("Daten - Analyse"));

    CMeldungenDlg laden(m, 0);
    EXPECT_TRUE(laden.Controls().ok->isEnabled());
    EXPECT_TRUE(laden.Controls().abbrechen->isHidden());
    EXPECT_EQ(laden.Controls().ok->text(), QStringLiteral("Ok"));
    CVSFlexGridEx& grid = *laden.Controls().grid;
    ASSERT_EQ(grid.GetRows(), 4);
    EXPECT_EQ(grid.GetTextMatrix(0, 0), "Nr.");
    EXPECT_EQ(grid.GetTextMatrix(1, 0), "1");
    EXPECT_EQ(grid.GetTextMatrix(2, 0), "");
    EXPECT_EQ(grid.GetTextMatrix(3, 0), "2");
    EXPECT_EQ(grid.GetTextMatrix(3, 1), "Hinweis    ");
    laden.show();
    EXPECT_EQ(gittersicht::Fehler(grid), "");  // the first message under the headings
    const auto farbe = [&grid](int zeile) {
        return grid.GetCell(grid::Zelle::Hintergrund, zeile, 0, zeile, 0).AlsInt();
    };
    EXPECT_EQ(farbe(1), 0x8080FF);
    EXPECT_NE(farbe(3), 0x8080FF);
    EXPECT_EQ(laden.Controls().fehler->text(), QStringLiteral("Fehler: 1"));
    EXPECT_EQ(laden.Controls().hinweise->text(), QStringLiteral("Hinweise: 1"));
    EXPECT_TRUE(laden.Controls().kasten->isChecked());
    // Ctrl + "Druck": the heading row and the selected rows as text
    grid.Select(2, 1, 3, 1);
    laden.Controls().Drucken("Daten - Analyse", true);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Nr.\tText\n\tweiter    \n2\tHinweis    \n"));
}

TEST(MeldungenDlg, OkEndsWithOneAndCancelWithTwo)
{
    CMeldungen m;
    m.Clear(11557);
    m.Add("Hinweis", CMeldungen::kGezaehlt | CMeldungen::kHinweis);
    CMeldungenDlg dlg(m, 1);
    dlg.Controls().ok->click();
    EXPECT_EQ(dlg.result(), 1);
    CMeldungenDlg abbruch(m, 1);
    abbruch.Controls().abbrechen->click();
    EXPECT_EQ(abbruch.result(), 2);
}

}  // namespace
