// The small kinds' grids: set-up from the catalogue and rows from the value
// lists, check boxes as check states.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "base/happ.h"
#include "grid/gridcodes.h"
#include "grid/gridkern.h"
#include "grid/spaltengridbasis.h"
#include "input/stammkatalog.h"
#include "input/stammkleingrid.h"
#include "input/stammtexte.h"
#include "model/absenzgrund.h"
#include "model/unt.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

class KleinGrid final : public CSpaltenGridBasis {
public:
    KleinGrid() { SetGrid(m_Grid); }
    void InitFields() override
    {
        StammGridEinrichten(*this, 'W', {});
        m_nErsteZeile = 1;
        m_nErsteSpalte = 1;
        m_bMarker = 1;
    }
    void OnCellChanged(int, int) override {}
    [[nodiscard]] char GetColumnKind(int) const override { return ' '; }
    bool DeleteRecord(int) override { return true; }
    void AssignElements(int, int) override {}
    [[nodiscard]] int GetKindColumn(char) const override { return -1; }
    [[nodiscard]] char GetListenArt() const override { return 'W'; }

    CGridKern m_Grid;
};

class StammKleinGridTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pApp = AnsichtenApp("stammklein");
    }
    void TearDown() override
    {
        m_pApp.reset();
        SchulTest::TearDown();
    }
    std::unique_ptr<CHApp> m_pApp;
};

TEST_F(StammKleinGridTest, AbsenceReasonsShowTheirFlagsAsCheckStates)
{
    auto& krank = static_cast<CAbsenzGrund&>(*fixture::NeuesElement('W', "krank", "Krankheit"));
    auto& dienst = static_cast<CAbsenzGrund&>(*fixture::NeuesElement('W', "dienst"));
    krank.m_nGrundFlags = CAbsenzGrund::kG;
    dienst.m_nGrundFlags = 0;
    const std::vector<CElement*> zeilen{&krank, &dienst};

    KleinGrid grid;
    grid.Aufbauen();
    grid.SetRecordCount(2);
    BuildAbsenzGruende(grid, zeilen, 2);
    EXPECT_EQ(grid.m_strAbschnitt, "STAMM_EIN_ABSENZGRUND");
    EXPECT_EQ(grid.m_nFelder, 6);
    const auto haken = [&grid](int satz, int spalte) {
        const int z = grid.m_aZeileVonSatz[static_cast<std::size_t>(satz)];
        const int s = grid.m_aSpalte[static_cast<std::size_t>(spalte)];
        return grid.Grid().GetCell(grid::Zelle::Haken, z, s, z, s).AlsInt();
    };
    const int z0 = grid.m_aZeileVonSatz[0];
    EXPECT_EQ(grid.Grid().GetTextMatrix(z0, grid.m_aSpalte[1]), "krank");
    EXPECT_EQ(grid.Grid().GetTextMatrix(z0, grid.m_aSpalte[2]), "Krankheit");
    // Only column 4 ("Entf verrechnen") is ticked.
    EXPECT_EQ(haken(0, 3), 2);
    EXPECT_EQ(haken(0, 4), 1);
    EXPECT_EQ(haken(0, 5), 2);
    EXPECT_EQ(haken(1, 4), 2);
}

TEST(StammTexte, BracketsAndLessonLabels)
{
    for (const auto& [text, buchstabe] : {std::pair{"Fix (X)", 'X'}, {"(Z)", 'Z'}, {"Name", '?'}, {"(ab)", '?'}}) {
        EXPECT_EQ(KlammerBuchstabe(text), buchstabe) << text;
    }
    std::string liste;
    AddKlammerBuchstabe(liste, "(H)");
    AddKlammerBuchstabe(liste, "(F)");
    EXPECT_EQ(liste, "H,F");
    EXPECT_EQ(ZahlInKlammern("Deutsch (12)"), 12);
    EXPECT_EQ(ZahlInKlammern("Tag (7)"), 7);
    EXPECT_EQ(ZahlInKlammern("Deutsch"), 0);

    CUnt unt;
    unt.m_nNummer = 17;
    EXPECT_EQ(UntKurzText(unt), "? / ? / (17)");
}

}  // namespace
