#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/gridkern.h"
#include "grid/zeilengridbasis.h"
#include "support/ansichtseinstellungen_umgebung.h"

namespace {

// One heading row and four item rows; a name column and three value columns.
class TestZeilenGrid final : public CZeilenGridBasis {
public:
    TestZeilenGrid() { SetGrid(m_Grid); }
    void InitFields() override
    {
        m_strAbschnitt = "ZEILEN";
        m_strName = "Werte";
        m_nSpaltenFelder = 4;
        m_nZeilenFelder = 5;
        m_nErsteZeile = 1;
        m_nErsteSpalte = 1;
    }
    void OnCellChanged(int zeile, int spalte) override { geaendert.emplace_back(zeile, spalte); }
    [[nodiscard]] char GetRowKind(int) const override { return ' '; }
    void AssignElements(int, int) override {}
    [[nodiscard]] int GetKindRow(char) const override { return -1; }

    void Oeffnen()
    {
        Aufbauen();
        LoadRowSettings();
        m_Grid.SetRows(m_nZeilenFelder);
        for (int z = 1; z < m_nZeilenFelder; ++z) m_Grid.SetTextMatrix(z, 0, std::string(1, static_cast<char>('e' - z)));
        AttachRowData();
    }

    CGridKern m_Grid;
    std::vector<std::pair<int, int>> geaendert;
};

class ZeilenGridTest : public AnsichtsTest {
protected:
    [[nodiscard]] std::string Lesen(const std::string& key) const
    {
        return Ansichten().GetString("ZEILEN", key, "<fehlt>");
    }
};

TEST_F(ZeilenGridTest, WithoutStoredKeysColumnsAndRowsHaveTheirDefaultsInNaturalOrder)
{
    TestZeilenGrid v;
    v.Oeffnen();
    EXPECT_EQ(v.m_Grid.GetColWidth(2), 1000);
    EXPECT_EQ(v.m_aHoehe[3], 500);
    EXPECT_EQ(v.m_aZeileVonFeld, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(v.m_Grid.GetRowData(0).AlsInt(), 0);
    EXPECT_EQ(v.m_Grid.GetRowData(3).AlsInt(), 3);
}

TEST_F(ZeilenGridTest, AMoveIsWrittenWhenTheViewClosesAResizeAtOnce)
{
    TestZeilenGrid v;
    v.Oeffnen();
    v.m_Grid.SetColPosition(1, 3);
    v.OnAfterMoveColumn(1, 3);
    EXPECT_EQ(Lesen("ColOrderWerte"), "<fehlt>");
    v.m_Grid.SetColWidth(2, 1440);
    v.OnAfterUserResize(0, 2);
    EXPECT_EQ(Lesen("ColOrderWerte"), "0312");
    EXPECT_EQ(Lesen("ColWidthsWerte"), "1000,1000,1000,1440,");  // field 3 now stands in column 2
    v.m_Grid.SetRowPosition(1, 3);
    v.OnAfterMoveRow(1, 3);
    v.LayoutSpeichern();
    EXPECT_EQ(Lesen("RowOrderWerte"), "03124");
}

TEST_F(ZeilenGridTest, TheWindowKeysCarryNoSettingNameAndPrintingTakesAllColumns)
{
    TestZeilenGrid v;
    v.Oeffnen();
    v.SaveWindowLayout({10, 20, 300, 400});
    EXPECT_EQ(Lesen("WIN_LEFT"), "10");
    EXPECT_EQ(Lesen("WIN_BOTTOM"), "400");
    Ansichten().WriteString("ZEILEN", "WIN_TOP", "");
    const CRect r = v.LoadWindowLayout({1, 2, 3, 4});
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 2);  // an empty edge keeps the frame's
    v.m_Grid.Select(2, 2);
    GridDruckLayout layout = v.DruckLayoutVorbereiten();
    EXPECT_EQ(layout.nErsteSpalte, 0);
    EXPECT_EQ(layout.nLetzteSpalte, 3);
    EXPECT_EQ(layout.nErsteZeile, 1);
    EXPECT_EQ(layout.nLetzteZeile, 4);
    layout.nAnzahlSpalten = 0;
    v.DruckLayoutUebernehmen(layout);
    EXPECT_EQ(Lesen("AnzahlSpaltenWerte"), "10");
}

TEST_F(ZeilenGridTest, ASortTakesTheRowOrderFromTheRowData)
{
    TestZeilenGrid v;
    v.Oeffnen();  // rows d, c, b, a
    EXPECT_TRUE(v.OnBeforeMouseDown(0, 0));
    EXPECT_EQ(v.m_Grid.GetTextMatrix(1, 0), "a");
    EXPECT_EQ(v.m_aZeileVonFeld, (std::vector<int>{0, 4, 3, 2, 1}));
    EXPECT_EQ(v.RowFieldOfRow(1), 4);
    v.m_Grid.SetCell(grid::Zelle::Hintergrund, 2, 2, 2, 2, CGridWert(static_cast<std::int32_t>(0xDCDCDC)));
    bool abbrechen = false;
    v.CanEditCell(2, 2, abbrechen);
    EXPECT_TRUE(abbrechen);
    abbrechen = false;
    v.CanEditCell(2, 3, abbrechen);
    EXPECT_FALSE(abbrechen);
}

}  // namespace
