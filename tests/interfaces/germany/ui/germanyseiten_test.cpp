// The sheets of the Atlantis and DedUD interfaces, driven as a user drives
// them.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <fstream>

#include "base/ui/qttext.h"
#include "deutschschule.h"
#include "support/ui/sheetreiter.h"
#include "interfaces/germany/ui/atlantisseiten.h"
#include "interfaces/germany/ui/dedudseiten.h"
#include "model/elliste.h"
#include "support/testenv.h"

namespace {

using GermanySeitenTest = DeutschSchulTest;

TEST_F(GermanySeitenTest, TheAtlantisSheetImportsAndShowsTheStatusOfTheLastLine)
{
    CImExPropertySheet sheet(49615, nullptr, 0, "Atlantis");
    AtlantisSheetFuellen(sheet);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Schnittstelle Atlantis"));
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Importieren von Atlantis", "Exportieren für Atlantis", "Exportieren für DedUD"}));
    auto* import = qobject_cast<CImportAtlantisPropertyPage*>(sheet.Reiter().widget(0));
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->PfadFeld()->text(), QStringLiteral("ATLANHO.TXT"));
    auto* export_ = qobject_cast<CExportAtlantisPropertyPage*>(sheet.Reiter().widget(1));
    ASSERT_NE(export_, nullptr);
    EXPECT_EQ(export_->PfadFeld()->text(), QStringLiteral("HOATLAN.TXT"));
    EXPECT_EQ(export_->Status().Info().text(), QString());

    const auto datei = testenv::FreshDir("atlantis_seite") / "ATLANHO.TXT";
    std::ofstream(datei, std::ios::binary) << "FA\tI\tCH\t\tChemie\r\nLE\tI\tNeu\t\tNeumann\r\n";
    import->PfadFeld()->setText(QtText(datei.string()));
    import->AktionsKnopf().click();
    EXPECT_EQ(import->Status().Info().text(), QStringLiteral("Lehrer"));
    EXPECT_EQ(import->Status().Zeilennummer().text(), QStringLiteral("2"));
    EXPECT_NE(Liste('F').FindByName("CH", CElListe::kNameStill), nullptr);
    EXPECT_NE(Liste('L').FindByName("Neu", CElListe::kNameStill), nullptr);
}

TEST_F(GermanySeitenTest, TheStatisticsPageWritesTheAtlantisVariantIntoAFolder)
{
    Unterrichte();
    CImExPropertySheet sheet(49615, nullptr, 2, "Atlantis");
    AtlantisSheetFuellen(sheet);
    auto* seite = qobject_cast<CStatistikAtlantisPropertyPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->NamensModus(), 2);
    const auto ordner = testenv::FreshDir("atlantis_statistik");
    seite->PfadFeld()->setText(QtText(ordner.string()));
    seite->AktionsKnopf().click();
    EXPECT_EQ(Lesen(ordner / "STDPLAN.TXT"), Golden("stdplan_atlantis.txt"));
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

TEST_F(GermanySeitenTest, TheDedUDExportRefusesAPrefixThatIsNoLetterAndKeepsThePageOpen)
{
    Unterrichte();
    CImExPropertySheet sheet(49540, nullptr, 1, "DedUD");
    DedUDSheetFuellen(sheet);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Import/Export DedUD"));
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Import/Export DedUD", "Exportieren für DedUD"}));
    auto* seite = qobject_cast<CExportDedUDPropertyPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->AutoKopplung().text(), QStringLiteral("&Kopplungkennzeichen automatisch erzeugen"));
    EXPECT_TRUE(seite->AutoKopplung().isChecked());
    EXPECT_FALSE(seite->Atlantis().isChecked());
    EXPECT_EQ(seite->Prefix().maxLength(), 1);
    const auto ordner = testenv::FreshDir("dedud_seite");
    seite->PfadFeld()->setText(QtText(ordner.string()));
    seite->Prefix().setText(QStringLiteral("7"));
    seite->AktionsKnopf().click();
    EXPECT_FALSE(std::filesystem::exists(ordner / "STDPLAN.TXT"));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(sheet.result(), QDialog::Accepted);

    seite->Prefix().setText(QStringLiteral("X"));
    seite->AktionsKnopf().click();
    EXPECT_TRUE(Lesen(ordner / "STDPLAN.TXT").starts_with(",\"1a\",\"DE\",\"Hugo\",\"4\",,\"R101\",\"P\",\"5\",\"1234\",\"GY\",\"4.0000\",,\"22\"\r\n"));
    EXPECT_NE(Lesen(ordner / "STDPLAN.TXT").find("\"Xa0\""), std::string::npos);
}

TEST_F(GermanySeitenTest, TheDedUDImportPageKeepsItsOverwriteOption)
{
    CImExPropertySheet sheet(49540, nullptr, 0, "DedUD");
    DedUDSheetFuellen(sheet);
    auto* seite = qobject_cast<CImportDedUDPropertyPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->Ueberschreiben().text(), QStringLiteral("&Inhalte von Stammdatenfeldern überschreiben"));
    EXPECT_TRUE(seite->Ueberschreiben().isChecked());
    const auto ordner = testenv::FreshDir("dedud_importseite");
    std::ofstream(ordner / "STDLEHR.TXT", std::ios::binary) << "Neu,Neumann,Nora,,,W\r\n";
    seite->PfadFeld()->setText(QtText(ordner.string()));
    seite->Ueberschreiben().setChecked(false);
    seite->AktionsKnopf().click();
    EXPECT_NE(Liste('L').FindByName("Neu", CElListe::kNameStill), nullptr);
    CImExPropertySheet wieder(49540, nullptr, 0, "DedUD");
    DedUDSheetFuellen(wieder);
    EXPECT_FALSE(qobject_cast<CImportDedUDPropertyPage*>(wieder.Reiter().widget(0))->Ueberschreiben().isChecked());
}

}  // namespace
