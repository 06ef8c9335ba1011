// The holidays printout: the grid's rows as list lines under the heading
// row, in the current mask's page layout and print font.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/gridkern.h"
#include "views/ansichtenverw.h"
#include "views/ferienbericht.h"
#include "views/mask0.h"

namespace {

using namespace masktyp;

class FerienBerichtTest : public ::testing::Test {
protected:
    void TearDown() override { TheAnsichtenVerw().DeleteAll(); }

    // Fills a grid of `spalten` columns: row 0 the headings "K0" ..., row r the
    // texts "r.c".
    static void Fuelle(CGridKern& grid, int zeilen, int spalten)
    {
        grid.SetCols(spalten);
        grid.SetRows(zeilen);
        for (int c = 0; c < spalten; ++c) {
            grid.SetTextMatrix(0, c, "K" + std::to_string(c));
            for (int r = 1; r < zeilen; ++r) grid.SetTextMatrix(r, c, std::to_string(r) + "." + std::to_string(c));
        }
    }
    static std::vector<std::string> Texte(const CListeZeile& zeile)
    {
        std::vector<std::string> texte;
        for (const CListeZellText& t : zeile.texte) texte.push_back(t.strText);
        return texte;
    }
};

TEST_F(FerienBerichtTest, EveryRowAfterTheHeadingIsALineOfFiveColumns)
{
    CGridKern grid;
    Fuelle(grid, 3, 7);
    CFerienBericht bericht(grid);
    bericht.Erstellen();
    ASSERT_EQ(bericht.m_zeilen.size(), 2U);
    EXPECT_EQ(Texte(*bericht.m_zeilen[0]), (std::vector<std::string>{"1.0", "1.1", "1.2", "1.3", "1.4"}));
    EXPECT_EQ(Texte(*bericht.m_zeilen[1]), (std::vector<std::string>{"2.0", "2.1", "2.2", "2.3", "2.4"}));
}

TEST_F(FerienBerichtTest, HeadingOnlyPrintsNothingAndNarrowGridsLeaveCellsEmpty)
{
    CGridKern leer;
    Fuelle(leer, 1, 5);
    CFerienBericht ohneZeilen(leer);
    ohneZeilen.Erstellen();
    EXPECT_TRUE(ohneZeilen.m_zeilen.empty());

    CGridKern schmal;
    Fuelle(schmal, 2, 2);
    CFerienBericht eineZeile(schmal);
    eineZeile.Erstellen();
    ASSERT_EQ(eineZeile.m_zeilen.size(), 1U);
    EXPECT_EQ(Texte(*eineZeile.m_zeilen[0]), (std::vector<std::string>{"1.0", "1.1"}));
}

TEST_F(FerienBerichtTest, LayoutAndFontComeFromTheCurrentMask)
{
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    CMask0& maske = verw.AppendMask0(verw.CreateMask0('K', kSd));
    maske.m_Layout.SetOrientierung(CSeitenLayout::kQuerformat);
    maske.m_DruckSchrift.m_nGroesse = 140;
    verw.SetAktMaske(&maske);
    CGridKern grid;
    Fuelle(grid, 2, 5);
    CFerienBericht bericht(grid);
    EXPECT_TRUE(bericht.Layout().IsQuerformat());
    EXPECT_EQ(bericht.Schrift().m_nGroesse, 140);
}

}  // namespace
