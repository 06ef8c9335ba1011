// The analysis page of the weighting sheet: painting counts the levels of
// the stored weights, "Details" opens the modeless analysis with its rows.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "grid/ui/vsflexgrid.h"
#include "model/opteinstellungen.h"
#include "optimiser/teamschule.h"
#include "optimiser/ui/gewdiagramm.h"

namespace {

class GewDiagrammTest : public TeamSchuleTest {};

TEST_F(GewDiagrammTest, DetailsListsTheWarningsOfTheCountsShown)
{
    TheOptEinstellungen().m_strGewichte = std::string(38, '1');
    CGewDiagramm seite(nullptr);
    seite.resize(500, 400);
    seite.show();
    (void)seite.grab();
    EXPECT_EQ(seite.Stufen()[1], 37);
    EXPECT_EQ(seite.DetailsKnopf()->text(), QStringLiteral("Details"));
    QTest::mouseClick(seite.DetailsKnopf(), Qt::LeftButton);
    ASSERT_NE(seite.Analyse(), nullptr);
    EXPECT_TRUE(seite.Analyse()->isVisible());
    EXPECT_EQ(seite.Analyse()->windowTitle(), QStringLiteral("Gewichtungs-Analyse"));
    CVSFlexGrid& grid = seite.Analyse()->Grid();
    // Heading, warning 1 (three rows), capacity not weighted.
    EXPECT_EQ(grid.GetRows(), 4);
    EXPECT_EQ(grid.GetTextMatrix(0, 0), "Nr.");
    EXPECT_EQ(grid.GetTextMatrix(1, 0), "1");
    EXPECT_EQ(grid.GetTextMatrix(2, 0), "");

    // The same dialog again, now without warnings: only the heading row.
    TheOptEinstellungen().m_strGewichte = std::string(38, '3');
    (void)seite.grab();
    CGewAnalyse* analyse = seite.Analyse();
    QTest::mouseClick(seite.DetailsKnopf(), Qt::LeftButton);
    EXPECT_EQ(seite.Analyse(), analyse);
    EXPECT_EQ(seite.Analyse()->Grid().GetRows(), 1);
}

}  // namespace
