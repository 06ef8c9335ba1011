#include "grid/gridbericht.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/schrift.h"
#include "grid/gridberichtquelle.h"
#include "grid/gridkern.h"
#include "model/elementptrliste.h"
#include "model/fa.h"

namespace {

// A grid of one fixed name column, `daten` data columns and three rows
// under one heading row; column c of row r reads "r.c".
class TestQuelle final : public IGridBerichtQuelle {
public:
    explicit TestQuelle(int daten)
    {
        fett.m_nGewicht = 700;
        grid.SetCols(daten + 1);
        grid.SetRows(4);
        grid.SetFixedCols(1);
        for (int c = 0; c <= daten; ++c) {
            grid.SetTextMatrix(0, c, "K" + std::to_string(c));
            for (int r = 1; r < 4; ++r) grid.SetTextMatrix(r, c, std::to_string(r) + "." + std::to_string(c));
        }
    }
    [[nodiscard]] const CGridKern& BerichtGrid() const override { return grid; }
    [[nodiscard]] std::string BerichtTitel() const override { return "Titel"; }
    [[nodiscard]] int BerichtFesteSpalten() const override { return 1; }
    [[nodiscard]] const CSchrift* BerichtFormat(int spalte) const override
    {
        return spalte == 2 ? &fett : nullptr;
    }
    CGridKern grid;
    CSchrift fett;
};

GridDruckLayout Layout(int anzahl, int erste, int letzte, int fixe = 0)
{
    GridDruckLayout layout;
    layout.nAnzahlSpalten = static_cast<std::int16_t>(anzahl);
    layout.bFixeSpalten = fixe;
    layout.nErsteSpalte = erste;
    layout.nLetzteSpalte = letzte;
    layout.nErsteZeile = 1;
    layout.nLetzteZeile = 3;
    return layout;
}

// The texts of a line in cell order.
std::vector<std::string> Texte(const CListeZeile& zeile)
{
    std::vector<std::string> texte;
    for (const CListeZellText& t : zeile.texte) texte.push_back(t.strText);
    return texte;
}

TEST(GridBericht, TwentyFiveColumnsPrintInThreeBlocksWithTheLeadingColumnFirstOnly)
{
    TestQuelle quelle(25);
    CGridBericht bericht(quelle, nullptr, nullptr);
    bericht.SetDruckLayout(Layout(10, 0, 25));
    bericht.Erstellen();
    ASSERT_EQ(bericht.AnzahlTeile(), 4);  // the title and three blocks
    ASSERT_EQ(bericht.m_zeilen.size(), 9u);
    EXPECT_EQ(Texte(*bericht.m_zeilen[0]).front(), "1.0");
    EXPECT_EQ(Texte(*bericht.m_zeilen[0]).size(), 11u);
    EXPECT_EQ(Texte(*bericht.m_zeilen[3]), (std::vector<std::string>{"1.11", "1.12", "1.13", "1.14", "1.15", "1.16",
                                                                     "1.17", "1.18", "1.19", "1.20"}));
    EXPECT_EQ(Texte(*bericht.m_zeilen[8]).size(), 5u);
    EXPECT_EQ(bericht.m_zeilen[0]->nFlags & liste::kZeileUmbruchVor, 0);
    EXPECT_NE(bericht.m_zeilen[3]->nFlags & liste::kZeileUmbruchVor, 0);
    EXPECT_NE(bericht.m_zeilen[6]->nFlags & liste::kZeileUmbruchVor, 0);
    // Every line fills only cells of its own part.
    for (const auto& zeile : bericht.m_zeilen)
        for (const CListeZellText& t : zeile->texte)
            EXPECT_LT(t.nZelle, static_cast<int>(zeile->pGruppe->zellen.size()));
}

TEST(GridBericht, ANarrowRangeHiddenColumnsAndCheckBoxes)
{
    TestQuelle quelle(6);
    quelle.grid.SetColHidden(3, true);
    quelle.grid.SetColDataType(5, 11);
    quelle.grid.SetCell(grid::Zelle::Haken, 1, 5, 1, 5, CGridWert(static_cast<std::int32_t>(1)));
    quelle.grid.SetCell(grid::Zelle::Haken, 2, 5, 2, 5, CGridWert(static_cast<std::int32_t>(2)));
    CGridBericht bericht(quelle, nullptr, nullptr);
    bericht.SetDruckLayout(Layout(10, 2, 5, 1));
    bericht.Erstellen();
    ASSERT_EQ(bericht.AnzahlTeile(), 2);
    ASSERT_EQ(bericht.m_zeilen.size(), 3u);
    EXPECT_EQ(Texte(*bericht.m_zeilen[0]), (std::vector<std::string>{"1.0", "1.2", "1.4", "X"}));
    EXPECT_EQ(Texte(*bericht.m_zeilen[1]).size(), 3u);  // a box in state 2 prints nothing
    EXPECT_NE(bericht.m_zeilen[0]->texte[1].nFlags & liste::kTextFett, 0);
}

TEST(GridBericht, TheElementListFiltersTheRows)
{
    TestQuelle quelle(3);
    CElementPtrListe leer;
    CGridBericht spalten(quelle, nullptr, nullptr);
    spalten.SetDruckLayout(Layout(10, 0, 3));
    spalten.SetElementListe(&leer);
    spalten.Erstellen();
    EXPECT_TRUE(spalten.m_zeilen.empty());  // an empty list prints no rows of a column grid

    CZeilenGridBericht zeilen(quelle, nullptr, nullptr);
    zeilen.SetDruckLayout(Layout(2, 0, 3));
    zeilen.SetElementListe(&leer);
    zeilen.Erstellen();
    EXPECT_EQ(zeilen.AnzahlTeile(), 2);  // the row grid breaks pages inside one part
    EXPECT_EQ(zeilen.m_zeilen.size(), 6u);
    EXPECT_EQ(Texte(*zeilen.m_zeilen[3]), (std::vector<std::string>{"1.3"}));
}

TEST(GridBericht, RowGridRowsOfListedElementsStandTogetherBetweenDoubleRules)
{
    TestQuelle quelle(2);
    CFa ma;
    CFa de;
    ma.m_strName = "Ma";
    de.m_strName = "De";
    quelle.grid.SetRowData(1, CGridWert(static_cast<const void*>(&ma)));
    quelle.grid.SetRowData(2, CGridWert(static_cast<const void*>(&ma)));
    quelle.grid.SetRowData(3, CGridWert(static_cast<const void*>(&de)));
    CElementPtrListe liste('F');
    liste.m_apElemente = {&ma, &de};
    CZeilenGridBericht bericht(quelle, nullptr, nullptr);
    bericht.SetDruckLayout(Layout(10, 0, 2));
    bericht.SetElementListe(&liste);
    bericht.Erstellen();
    ASSERT_EQ(bericht.m_zeilen.size(), 3u);
    // The change from "Ma" to "De" draws the double rule under the second line.
    EXPECT_EQ(bericht.m_zeilen[0]->nFlags & liste::kZeileDoppelUnten, 0);
    EXPECT_NE(bericht.m_zeilen[1]->nFlags & liste::kZeileDoppelUnten, 0);

    liste.m_apElemente = {&ma};
    CZeilenGridBericht nurMa(quelle, nullptr, nullptr);
    nurMa.SetDruckLayout(Layout(10, 0, 2));
    nurMa.SetElementListe(&liste);
    nurMa.Erstellen();
    EXPECT_EQ(nurMa.m_zeilen.size(), 2u);
}

}  // namespace
