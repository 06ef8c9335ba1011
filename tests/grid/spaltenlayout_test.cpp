#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/ansichtseinstellungen_umgebung.h"
#include "grid/gridcodes.h"
#include "grid/gridkern.h"
#include "grid/spaltenlayout.h"

namespace {

using Werte = std::vector<int>;

class SpaltenLayoutTest : public AnsichtsTest {
protected:
    // The order that Load gives for a stored order text and a count.
    Werte Reihenfolge(const std::string& text, int anzahl)
    {
        Ansichten().WriteString("ALIAS", "ColOrder", text);
        CSpaltenLayout layout("ALIAS");
        std::array<int, CSpaltenLayout::kMaxSpalten> reihenfolge{};
        std::array<int, CSpaltenLayout::kMaxSpalten> breiten{};
        layout.Load(anzahl, reihenfolge, breiten, 500);
        return Werte(reihenfolge.begin(), reihenfolge.begin() + layout.GetAnzahl());
    }
};

TEST_F(SpaltenLayoutTest, TheStoredOrderIsRepairedWithTheUnusedColumnsInIncreasingOrder)
{
    struct Fall {
        std::string text;
        int anzahl;
        Werte erwartet;
    };
    const std::vector<Fall> faelle = {
        {"210", 3, {2, 1, 0}},
        {"210", 5, {2, 1, 0, 3, 4}},
        {"00", 3, {0, 1, 2}},         // a repeated index gives way to the first unused one
        {"07214", 5, {0, 3, 2, 1, 4}},  // 7 is no column of five
        {"4/3", 5, {4, 0, 3, 3, 4}},  // '/' is below "0"; the positions after the text keep their own index
        {"-0-", 3, {1, 0, 2}},
        {"", 4, {0, 1, 2, 3}},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(Reihenfolge(fall.text, fall.anzahl), fall.erwartet) << fall.text;
}

TEST_F(SpaltenLayoutTest, EightyColumnsRoundTripThroughTheViewsFileWithEveryOrderCharacter)
{
    std::array<int, CSpaltenLayout::kMaxSpalten> reihenfolge{};
    std::array<int, CSpaltenLayout::kMaxSpalten> breiten{};
    for (int i = 0; i < CSpaltenLayout::kMaxSpalten; ++i) {
        reihenfolge[static_cast<std::size_t>(i)] = CSpaltenLayout::kMaxSpalten - 1 - i;
        breiten[static_cast<std::size_t>(i)] = 100 + i;
    }
    CSpaltenLayout layout("KLAUSURMATRIX");
    layout.Save(100, reihenfolge, breiten);  // more than 80 is handled as 80
    EXPECT_EQ(layout.GetAnzahl(), 80);
    const std::string text = Ansichten().GetString("KLAUSURMATRIX", "ColOrder");
    ASSERT_EQ(text.size(), 80U);
    EXPECT_EQ(text.front(), '\x7f');  // "0" + 79
    EXPECT_EQ(text.back(), '0');

    std::array<int, CSpaltenLayout::kMaxSpalten> gelesen{};
    std::array<int, CSpaltenLayout::kMaxSpalten> breitenGelesen{};
    CSpaltenLayout(std::string("klausurmatrix")).Load(100, gelesen, breitenGelesen, 500);
    EXPECT_EQ(gelesen, reihenfolge);
    EXPECT_EQ(breitenGelesen, breiten);
}

TEST_F(SpaltenLayoutTest, WidthsSkipEmptyPiecesAndKeepTheDefaultWhereNoneIsStored)
{
    Ansichten().WriteString("UNTFOLGE", "ColWidths", "120,,80,");
    CSpaltenLayout layout("UNTFOLGE");
    std::array<int, 4> reihenfolge{};
    std::array<int, 4> breiten{};
    layout.Load(4, reihenfolge, breiten, 500);
    EXPECT_EQ(breiten, (std::array<int, 4>{120, 80, 500, 500}));

    layout.Save(2, reihenfolge, breiten);
    EXPECT_EQ(Ansichten().GetString("UNTFOLGE", "ColOrder"), "01");
    EXPECT_EQ(Ansichten().GetString("UNTFOLGE", "ColWidths"), "120,80,");

    // Arrays smaller than the count are never written past.
    std::array<int, 2> klein{};
    layout.Load(5, klein, breiten, 500);
    EXPECT_EQ(layout.GetAnzahl(), 2);
}

TEST_F(SpaltenLayoutTest, RenamedKeysAndActiveFlags)
{
    CSpaltenLayout layout("teacherqualification");
    layout.SetKeys("RowOrder", "RowHeights", "");
    const std::array<int, 3> reihenfolge = {1, 0, 2};
    const std::array<int, 3> hoehen = {300, 0, 285};
    layout.Save(3, reihenfolge, hoehen);
    EXPECT_EQ(Ansichten().GetString("teacherqualification", "RowOrder"), "102");
    EXPECT_EQ(Ansichten().GetString("teacherqualification", "RowHeights"), "300,0,285,");
    EXPECT_EQ(Ansichten().GetString("teacherqualification", "ColOrder", "-"), "-");

    layout.SaveActive(3, std::array<int, 3>{1, 0, 1});
    EXPECT_EQ(Ansichten().GetString("teacherqualification", "ColsActive"), "101");
    std::array<int, 5> aktiv{};
    layout.LoadActive(5, aktiv, 1);
    EXPECT_EQ(aktiv, (std::array<int, 5>{1, 0, 1, 1, 1}));
}

TEST(SpalteVerschoben, TheMovedColumnTakesThePositionAndTheOnesBetweenShift)
{
    std::array<int, 5> reihenfolge = {0, 1, 2, 3, 4};
    SpalteVerschoben(reihenfolge, 5, 1, 3);
    EXPECT_EQ(reihenfolge, (std::array<int, 5>{0, 3, 1, 2, 4}));
    SpalteVerschoben(reihenfolge, 5, 3, 1);  // and back
    EXPECT_EQ(reihenfolge, (std::array<int, 5>{0, 1, 2, 3, 4}));
    SpalteVerschoben(reihenfolge, 2, 4, 0);  // only the first two entries
    EXPECT_EQ(reihenfolge, (std::array<int, 5>{1, 2, 2, 3, 4}));
}

class GridCopyTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Grid.SetRows(12);
        m_Grid.SetCols(4);
        m_Grid.SetFixedRows(2);
        m_Grid.SetFixedCols(1);
        for (int z = 0; z < 12; ++z) {
            for (int s = 0; s < 4; ++s) m_Grid.SetTextMatrix(z, s, std::to_string(z) + std::string(1, char('a' + s)));
        }
    }
    CGridKern m_Grid;
};

TEST_F(GridCopyTextTest, TheSelectionInEitherDirectionGivesItsRowsUnderTheVisibleHeadings)
{
    m_Grid.SetRowHeight(1, 15);  // too low: the heading row is left out
    m_Grid.Select(9, 1, 5, 2);
    EXPECT_EQ(GridCopyText(m_Grid, '\t', false),
              "0a\t0b\t0c\t0d\n5a\t5b\t5c\t5d\n6a\t6b\t6c\t6d\n7a\t7b\t7c\t7d\n8a\t8b\t8c\t8d\n9a\t9b\t9c\t9d\n");

    // Data rows are copied whatever their height or hidden state.
    m_Grid.SetRowHidden(10, true);
    m_Grid.SetRowHeight(11, 0);
    m_Grid.SetRowHidden(0, true);
    m_Grid.SetRowHeight(1, 16);
    const std::string alle = GridCopyText(m_Grid, ';', true);
    EXPECT_EQ(alle.substr(0, 12), "1a;1b;1c;1d\n");
    EXPECT_NE(alle.find("10a;10b;10c;10d\n11a;11b;11c;11d\n"), std::string::npos);
    EXPECT_EQ(alle.substr(12, 12), "2a;2b;2c;2d\n");
}

TEST_F(GridCopyTextTest, InTheListSelectionModeTheRowsSelectedOneByOneAreCopied)
{
    m_Grid.SetSelectionMode(grid::kAuswahlListe);
    m_Grid.Select(5, 1, 5, 1);
    m_Grid.SetIsSelected(3, true);
    m_Grid.SetIsSelected(9, true);
    EXPECT_EQ(GridCopyText(m_Grid, '\t', false),
              "0a\t0b\t0c\t0d\n1a\t1b\t1c\t1d\n3a\t3b\t3c\t3d\n9a\t9b\t9c\t9d\n");
    m_Grid.SetIsSelected(3, false);
    m_Grid.SetIsSelected(9, false);
    EXPECT_EQ(GridCopyText(m_Grid, '\t', false), "0a\t0b\t0c\t0d\n1a\t1b\t1c\t1d\n");
}

TEST_F(GridCopyTextTest, NarrowAndHiddenColumnsAreLeftOutAndTheLastColumnEndsWithoutSeparator)
{
    m_Grid.SetColWidth(1, 15);
    m_Grid.SetColHidden(2, true);
    m_Grid.Select(3, 0, 3, 0);
    EXPECT_EQ(GridCopyText(m_Grid, '\t', false), "0a\t0d\n1a\t1d\n3a\t3d\n");

    // Without the grid's last column every line ends with a separator.
    m_Grid.SetColWidth(3, 0);
    m_Grid.SetColWidth(1, 16);
    EXPECT_EQ(GridCopyText(m_Grid, '\t', false), "0a\t0b\t\n1a\t1b\t\n3a\t3b\t\n");
}

}  // namespace
