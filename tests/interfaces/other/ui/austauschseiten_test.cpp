// The sheets of Clus/Unio (command befehl::kUnio) and Dataset (command befehl::kDataset)
// driven as a user drives them.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

#include "base/ui/qttext.h"
#include "interfaces/other/ui/datasetseiten.h"
#include "interfaces/other/ui/unioseiten.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/ui/sheetreiter.h"

namespace {

class AustauschSeitenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20250901, 20260630);
        testenv::Meldungen().Clear();
        koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    }
    void TearDown() override
    {
        testenv::SetSchuljahr(0, 0);
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
};

TEST_F(AustauschSeitenTest, TheUnioSheetExportsAFileAndImportsItAgain)
{
    const auto datei = testenv::FreshDir("unio_seite") / "HO_CLUSUNIO.TXT";
    {
        CImExPropertySheet sheet(49664, nullptr, 1, "Unio");
        UnioSheetFuellen(sheet);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Import/Export Unio"));
        EXPECT_EQ(SheetReiter(sheet), (QStringList{"Import/Export Unio", "NL &Unio"}));
        auto* seite = qobject_cast<CExportUnioPropertyPage*>(sheet.Reiter().currentWidget());
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(seite->PfadFeld()->text(), QStringLiteral("HO_CLUSUNIO.TXT"));
        EXPECT_EQ(seite->AktionsKnopf().text(), QStringLiteral("&Exportieren"));
        seite->PfadFeld()->setText(QtText(datei.string()));
        seite->AktionsKnopf().click();
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
        // The last part written: the course choices.
        EXPECT_EQ(seite->FortschrittText().text(), QStringLiteral("Kurswahlen"));
    }
    ASSERT_TRUE(std::filesystem::is_regular_file(datei));

    CImExPropertySheet sheet(49664, nullptr, 0, "Unio");
    UnioSheetFuellen(sheet);
    auto* seite = qobject_cast<CImportUnioPropertyPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->PfadFeld()->text(), QStringLiteral("CLUSUNIO_HO.TXT"));
    EXPECT_EQ(seite->FortschrittText().text(), QString());
    seite->PfadFeld()->setText(QtText(datei.string()));
    seite->AktionsKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(seite->FortschrittText().text(), QStringLiteral("Sonstiges"));
}

TEST_F(AustauschSeitenTest, TheDatasetSheetStartsOnItsExportPageAndWritesIntoTheFolder)
{
    const auto ordner = testenv::FreshDir("dataset_seite");
    CImExPropertySheet sheet(40336, nullptr, CImExPropertySheet::StartSeite("Dataset", 1), "Dataset");
    DatasetSheetFuellen(sheet);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Schnittstelle Dataset"));
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Import from Rolls", "Export to Rolls"}));
    auto* seite = qobject_cast<CExportDatasetPropertyPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->NamensModus(), 2);
    seite->PfadFeld()->setText(QtText(ordner.string()));
    seite->AktionsKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_TRUE(std::filesystem::is_regular_file(ordner / "kvBasicData.txt"));
    EXPECT_TRUE(std::filesystem::is_regular_file(ordner / "kvLesson.txt"));
    EXPECT_EQ(seite->FortschrittText().text(), QStringLiteral("Stundenplan"));
}

}  // namespace
