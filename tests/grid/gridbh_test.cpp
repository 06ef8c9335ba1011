#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "grid/flexgridbh.h"
#include "grid/gridbhbasis.h"
#include "grid/gridkern.h"
#include "grid/kurslistendienst.h"
#include "support/testenv.h"

namespace {

struct TestKurs {
    std::string fach;
    int flags = 0;
};

// The course planning as far as the course list reads it.
class TestKursDienst final : public IKursListenDienst {
public:
    TestKursDienst() { SetKursListenDienst(this); }
    ~TestKursDienst() override { SetKursListenDienst(nullptr); }
    TestKursDienst(const TestKursDienst&) = delete;
    TestKursDienst& operator=(const TestKursDienst&) = delete;
    [[nodiscard]] KursZeile Zeile(const void* kurs) const override
    {
        KursZeile z;
        z.strFach = static_cast<const TestKurs*>(kurs)->fach;
        z.nStudenten = 12;
        return z;
    }
    [[nodiscard]] int GetFlags(const void* kurs) const override { return static_cast<const TestKurs*>(kurs)->flags; }
    void SetFlags(const void*, int) override {}
};

// A pane that records what reaches it.
class TestPane final : public CGridBhBasis {
public:
    explicit TestPane(CFlexGridBhLogik& grid) : CGridBhBasis(grid) {}
    void OnCellChanged() override { ++zellwechsel; }
    void OnCellMoved(int, int, int, int) override { ++bewegt; }
    int zellwechsel = 0;
    int bewegt = 0;
};

class GridBhTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        logik.InitGrid(nullptr, nullptr, 1, 1, 6, 0);
        logik.m_pZeilen = &zeilen;
    }
    CGridKern grid;
    CFlexGridBhLogik logik{grid};
    std::vector<const void*> zeilen;
};

TEST_F(GridBhTest, HeadingClicksSortByTheColumnThenByColumnZero)
{
    TestKursDienst dienst;
    const TestKurs a{"Ma"}, b{"De"}, c{"En"};
    zeilen = {&a, &b, &c};
    logik.FillFromArray(zeilen);
    for (int z = 1; z <= 3; ++z) grid.SetTextMatrix(z, 2, std::to_string(4 - z));
    grid.SetMausZelle(0, 2);
    logik.OnHeadingClick();
    EXPECT_EQ(logik.m_nSortSpalte, 2);
    EXPECT_EQ(grid.GetTextMatrix(1, 0), "En");
    logik.OnHeadingClick();
    EXPECT_EQ(logik.m_nSortSpalte, 0);
    EXPECT_EQ(grid.GetTextMatrix(1, 0), "De");
    logik.m_nSortSpalte = -1;
    grid.SetMausZelle(0, 2);
    logik.OnHeadingClick();
    EXPECT_EQ(grid.GetTextMatrix(1, 0), "De");
}

TEST_F(GridBhTest, EventsDuringAFillNeitherTrackNorReachThePane)
{
    TestPane pane(logik);
    grid.SetRows(4);
    grid.SetRow(2);
    logik.m_bFuellen = 1;
    pane.NachZellwechselOhneDaten();
    EXPECT_EQ(pane.zellwechsel, 0);
    EXPECT_EQ(logik.m_nLetzteZeile, 0);
    logik.m_bFuellen = 0;
    pane.NachZellwechselOhneDaten();
    EXPECT_EQ(pane.zellwechsel, 1);
    EXPECT_EQ(logik.m_nLetzteZeile, 2);
    EXPECT_NE(logik.m_nFlags & CFlexGridBhLogik::kZeileGewechselt, 0);
    pane.NachZellwechsel(1, 1, 2, 2);
    EXPECT_EQ(pane.bewegt, 1);
    EXPECT_EQ(logik.m_nFlags & CFlexGridBhLogik::kZeileGewechselt, 0);
    pane.NachSortieren(3, 2);
    EXPECT_EQ(logik.m_nSortSpalte, 3);
}

TEST_F(GridBhTest, SkippedCoursesLeaveTheirRowToTheNextOne)
{
    TestKursDienst dienst;
    const TestKurs a{"Ma"}, b{"De", 0x20}, c{"En"};
    zeilen = {&a, &b, &c};
    logik.m_nSortSpalte = -1;
    logik.FillFromRowList(CFlexGridBhLogik::kOhneMarkierte);
    EXPECT_EQ(grid.GetRows(), 3);
    EXPECT_EQ(grid.GetTextMatrix(2, 0), "En");
    EXPECT_EQ(grid.GetRowData(2).AlsZeiger(), &c);
    EXPECT_EQ(logik.m_nGefuellt, 2);
}

TEST_F(GridBhTest, NumberCellsAndTheMessageOfAMissingInitialisation)
{
    grid.SetRows(2);
    logik.SetNumberCell(1, 1, 0, CFlexGridBhLogik::kZahlLeerBeiNull);
    EXPECT_EQ(grid.GetTextMatrix(1, 1), "");
    logik.SetNumberCell(1, 1, 12345, CFlexGridBhLogik::kZahlGruppiert);
    EXPECT_EQ(grid.GetTextMatrix(1, 1), "12 345");
    testenv::Meldungen().Clear();
    TestPane pane(logik);
    pane.Einrichten();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("bGridBh.cpp InitGrid"), std::string::npos);
    EXPECT_EQ(logik.m_bFuellen, 0);
}

}  // namespace
