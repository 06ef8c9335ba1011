// The page "Warnungen": what it shows, a click on one check box of a
// selection, and that only the sheet's acceptance takes the edits over.

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QTableWidget>

#include "base/warnungstabelle.h"
#include "document/hdoc.h"
#include "settings/ui/dlgpropertysheet.h"
#include "settings/ui/ppwarnungen.h"

namespace {

CWarnungsTabelle DreiWarnungen()
{
    CWarnungsTabelle tabelle;
    tabelle.Register(10244, true);
    tabelle.Register(40012, false);
    tabelle.Register(7, true);
    return tabelle;
}

TEST(PPWarnungenTest, AnEmptyTableShowsOnlyTheHeadingRow)
{
    CWarnungsTabelle tabelle;
    CPPWarnungen seite(nullptr, tabelle);
    ASSERT_EQ(seite.Tabelle().rowCount(), 1);
    EXPECT_EQ(seite.Tabelle().item(0, 0)->text(), QStringLiteral("Ein/Aus"));
    EXPECT_EQ(seite.Tabelle().item(0, 1)->text(), QStringLiteral("Warnung bzw. Fehlermeldung"));
    EXPECT_EQ(seite.windowTitle(), QStringLiteral("Warnungen"));
}

TEST(PPWarnungenTest, RowsShowStateAndTextAndOneClickSwitchesTheSelection)
{
    CWarnungsTabelle tabelle = DreiWarnungen();
    CPPWarnungen seite(nullptr, tabelle);
    QTableWidget& grid = seite.Tabelle();
    ASSERT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.item(1, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(grid.item(2, 0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(grid.item(1, 1)->text().startsWith(QStringLiteral(" Im LIGHT-MODUS sind")));
    EXPECT_TRUE(grid.item(1, 1)->text().contains(QStringLiteral("Modus wieder umstellen mit:")));
    EXPECT_FALSE(grid.item(1, 1)->flags() & Qt::ItemIsEditable);

    // Three rows selected, one box clicked: all three follow.
    grid.selectRow(1);
    grid.selectionModel()->select(grid.model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid.selectionModel()->select(grid.model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid.item(2, 0)->setCheckState(Qt::Checked);
    grid.item(2, 0)->setCheckState(Qt::Unchecked);
    for (int zeile = 1; zeile <= 3; ++zeile) EXPECT_EQ(grid.item(zeile, 0)->checkState(), Qt::Unchecked) << zeile;
    for (const auto& eintrag : tabelle.Eintraege()) EXPECT_FALSE(eintrag.bearbeitet);
    EXPECT_TRUE(tabelle.IsOn(10244));  // not taken over yet

    // A box outside the selection changes its own row only.
    grid.clearSelection();
    grid.selectRow(1);
    grid.item(3, 0)->setCheckState(Qt::Checked);
    EXPECT_EQ(grid.item(1, 0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(tabelle.Eintraege()[2].bearbeitet);
}

TEST(PPWarnungenTest, OkTakesTheEditsOverAndCancelDropsThem)
{
    CHDoc doc;
    CWarnungsTabelle tabelle = DreiWarnungen();
    {
        CDlgPropertySheet sheet("Test", nullptr, 0);
        auto* seite = new CPPWarnungen(nullptr, tabelle);
        sheet.AddPage(seite, "Warnungen");
        sheet.StartSeiteZeigen();
        seite->Tabelle().item(2, 0)->setCheckState(Qt::Checked);
        sheet.reject();
    }
    EXPECT_FALSE(tabelle.IsOn(40012));
    EXPECT_FALSE(tabelle.Eintraege()[1].bearbeitet);
    {
        CDlgPropertySheet sheet("Test", nullptr, 0);
        auto* seite = new CPPWarnungen(nullptr, tabelle);
        sheet.AddPage(seite, "Warnungen");
        sheet.StartSeiteZeigen();
        seite->Tabelle().item(2, 0)->setCheckState(Qt::Checked);
        seite->Tabelle().item(1, 0)->setCheckState(Qt::Unchecked);
        sheet.accept();
    }
    EXPECT_TRUE(tabelle.IsOn(40012));
    EXPECT_FALSE(tabelle.IsOn(10244));
}

}  // namespace
