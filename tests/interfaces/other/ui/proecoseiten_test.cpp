// The ProEco sheet, driven as a user drives it: a folder imported through
// the import page, then the export through the export page, whose check
// opens the diagnosis window; its rows are read back.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <filesystem>
#include <memory>

#include "base/happ.h"
#include "base/ui/qttext.h"
#include "grid/ui/vsflexgrid.h"
#include "interfaces/other/gepordner.h"
#include "interfaces/other/ui/proecodiagview.h"
#include "interfaces/other/ui/proecoseiten.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/ui/sheetreiter.h"

namespace {

class ProEcoSeitenTest : public GepSchulTest {
protected:
    void SetUp() override
    {
        GepSchulTest::SetUp();
        m_pApp = AnsichtenApp("proeco_seiten");
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        SetDiagFensterMacher({});
        m_pApp.reset();
        testenv::Meldungen().Clear();
        GepSchulTest::TearDown();
    }

    std::unique_ptr<CHApp> m_pApp;
};

TEST_F(ProEcoSeitenTest, TheImportFillsTheSchoolAndTheExportCheckListsItsFindings)
{
    const std::filesystem::path ein = testenv::FreshDir("proeco_seite_ein");
    GepDatei(ein / "X_div.dbf", {{"DIVCOD", 'C', 5, 0}}, {{"1a"}, {"5A"}});
    GepDatei(ein / "X_ind.dbf", {{"NUMIND", 'C', 10, 0}, {"AIABRE", 'C', 5, 0}}, {{"P1", "DUP"}});
    GepDatei(ein / "X_tmt.dbf", {{"MATIMN", 'C', 5, 0}}, {{"DE"}});
    {
        CImExPropertySheet sheet(49611, nullptr, 0, "Proeco");
        ProEcoSheetFuellen(sheet);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Schnittstelle ProEco"));
        EXPECT_EQ(SheetReiter(sheet), (QStringList{"Importieren von ProEco", "Exportieren für ProEco"}));
        auto* import = qobject_cast<CProEcoImportPage*>(sheet.Reiter().currentWidget());
        ASSERT_NE(import, nullptr);
        EXPECT_EQ(import->NamensModus(), 2);
        import->PfadFeld()->setText(QtText(ein.string() + "/"));
        import->AktionsKnopf().click();
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
    }
    EXPECT_NE(Liste('L').FindByName("DUP", CElListe::kNameStill), nullptr);
    EXPECT_NE(Liste('K').FindByName("5A", CElListe::kNameStill), nullptr);
    // Missing tables are reported, one box each.
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 3U);
    testenv::Meldungen().Clear();

    // Unknown: the missing teacher of lesson 1, the subject MA and the
    // teacher Hugo of lesson 2.
    koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, nullptr}});
    koppschule::NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}});
    // The stored column order puts the category last.
    m_pApp->WriteSettingString("ProEco", "DiagColOrder", "04123", 3);
    std::unique_ptr<QWidget> fenster;
    CProEcoDiagView* view = nullptr;
    int schluessel = 0;
    SetDiagFensterMacher([&](const DiagAnsichtFabrik& ansicht, std::unique_ptr<CDiagItemList>& liste, int key) {
        fenster = std::make_unique<QWidget>();
        view = dynamic_cast<CProEcoDiagView*>(ansicht(fenster.get()));
        view->SetListe(std::move(liste));
        view->OnInitialUpdate();
        schluessel = key;
        return fenster.get();
    });

    const std::filesystem::path aus = testenv::FreshDir("proeco_seite_aus");
    CImExPropertySheet sheet(49611, nullptr, 1, "Proeco");
    ProEcoSheetFuellen(sheet);
    auto* export_ = qobject_cast<CProEcoExportPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(export_, nullptr);
    export_->PfadFeld()->setText(QtText(aus.string()));
    export_->AktionsKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    for (const char* name : {"Y_sal.dbf", "Y_gro.dbf", "Y_gpd.dbf", "Y_cou.dbf"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(aus / name)) << name;
    }

    ASSERT_NE(view, nullptr);
    EXPECT_EQ(schluessel, CProEcoDiagView::kSchluessel);
    EXPECT_EQ(view->GetSettingsSection(), "ProEco");
    const CVSFlexGrid& grid = view->Grid();
    ASSERT_EQ(grid.GetRows(), 4);
    ASSERT_EQ(grid.GetCols(), 5);
    EXPECT_TRUE(grid.GetColHidden(4));
    const std::vector<std::vector<std::string>> erwartet{
        {"Nr", "Fehler", "Unt.", "Element", "Kategorie"},
        {"1", "Le professeur n'exite pas!", "1", "", ""},
        {"2", "La matière n'exite pas!", "2", "MA", ""},
        {"3", "Le professeur n'exite pas!", "2", "Hugo", ""},
    };
    for (int zeile = 0; zeile < 4; ++zeile) {
        for (int spalte = 0; spalte < 5; ++spalte) {
            EXPECT_EQ(grid.GetTextMatrix(zeile, spalte), erwartet[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)])
                << zeile << "/" << spalte;
        }
    }
}

}  // namespace
