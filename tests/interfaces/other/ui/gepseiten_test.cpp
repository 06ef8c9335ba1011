// The GEP sheet, driven as a user drives it: a folder imported through the
// import page, then written through the export page.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <filesystem>

#include "base/ui/qttext.h"
#include "interfaces/other/gepordner.h"
#include "interfaces/other/ui/gepseiten.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

using GepSeitenTest = GepSchulTest;

TEST_F(GepSeitenTest, TheSheetImportsAFolderAndExportsIntoAnother)
{
    const std::filesystem::path ein = testenv::FreshDir("gep_seite_ein");
    GepOrdnerAnlegen(ein);
    {
        CImExPropertySheet sheet(1801, nullptr, 0, "GEP");
        GepSheetFuellen(sheet);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Import/Export GEP"));
        ASSERT_EQ(sheet.Reiter().count(), 2);
        EXPECT_EQ(sheet.Reiter().tabText(0), QStringLiteral("GEP->Horix"));
        EXPECT_EQ(sheet.Reiter().tabText(1), QStringLiteral("Horix->GEP"));
        auto* import = qobject_cast<CImportPP*>(sheet.Reiter().widget(0));
        ASSERT_NE(import, nullptr);
        EXPECT_EQ(import->NamensModus(), 2);
        import->PfadFeld()->setText(QtText(ein.string() + "/"));
        import->AktionsKnopf().click();
        EXPECT_EQ(import->FortschrittText().text(), QStringLiteral("FERTIG!"));
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
    }
    EXPECT_NE(Liste('L').FindByName("ABCDG2", CElListe::kNameStill), nullptr);
    EXPECT_NE(Liste('K').FindByName("5B", CElListe::kNameStill), nullptr);

    const std::filesystem::path aus = testenv::FreshDir("gep_seite_aus");
    CImExPropertySheet sheet(1801, nullptr, 1, "GEP");
    GepSheetFuellen(sheet);
    auto* export_ = qobject_cast<CExportPP*>(sheet.Reiter().currentWidget());
    ASSERT_NE(export_, nullptr);
    EXPECT_FALSE(export_->IsBelgisch());
    export_->PfadFeld()->setText(QtText(aus.string()));
    export_->AktionsKnopf().click();
    EXPECT_EQ(export_->FortschrittText().text(), QStringLiteral("FERTIG!"));
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    for (const char* name : {"y_alt.dbf", "y_gro.dbf", "y_gpd.dbf", "y_sal.dbf", "y_men.dbf", "y_cou.dbf"}) {
        EXPECT_TRUE(std::filesystem::exists(aus / name)) << name;
    }
}

}  // namespace
