// The sheets of the school-data transfer format and of the Magellan export,
// driven as a user drives them.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <chrono>
#include <fstream>
#include <thread>

#include "base/ui/qttext.h"
#include "deutschschule.h"
#include "interfaces/germany/ui/stptransferseiten.h"
#include "model/elliste.h"
#include "support/ui/sheetreiter.h"
#include "support/testenv.h"

namespace {

using StpTransferSeitenTest = DeutschSchulTest;

TEST_F(StpTransferSeitenTest, TheImportPageReadsEitherLayoutAndShowsCategoryAndLine)
{
    m_pApp->DeleteSetting("MAGELLAN", "BinFolder", 1);
    CImExPropertySheet sheet(49521, nullptr, 0, "StpTransfer");
    StpTransferSheetFuellen(sheet);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Schuldatentransferformat"));
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Importieren", "Exportieren"}));
    auto* seite = qobject_cast<CImportStpTransferPropertyPage*>(sheet.Reiter().widget(0));
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->PfadFeld()->text(), QStringLiteral("STFHO.TXT"));
    EXPECT_EQ(seite->Curriculum().text(), QStringLiteral("Import von Curriculum"));
    EXPECT_FALSE(seite->Curriculum().isChecked());
    EXPECT_TRUE(seite->Magellan().isHidden());
    EXPECT_EQ(seite->Status().Info().text(), QString());

    // The same line names the room in column 3 of the main layout and in
    // column 2 of the curriculum program's.
    const auto datei = testenv::FreshDir("stptransfer_seite") / "STFHO.TXT";
    std::ofstream(datei, std::ios::binary) << "R1;\"R7\";\"R8\";\"Labor\"\r\nF1;;\"CH\";\"Chemie\"\r\n";
    seite->PfadFeld()->setText(QtText(datei.string()));
    seite->AktionsKnopf().click();
    EXPECT_EQ(seite->Status().Info().text(), QStringLiteral("Fächer"));
    EXPECT_EQ(seite->Status().Zeilennummer().text(), QStringLiteral("2"));
    EXPECT_NE(Liste('R').FindByName("R8", CElListe::kNameStill), nullptr);
    EXPECT_EQ(Liste('R').FindByName("R7", CElListe::kNameStill), nullptr);

    CImExPropertySheet zweites(49521, nullptr, 0, "StpTransfer");
    StpTransferSheetFuellen(zweites);
    auto* wieder = qobject_cast<CImportStpTransferPropertyPage*>(zweites.Reiter().widget(0));
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(wieder->PfadFeld()->text(), QtText(datei.string()));
    wieder->Curriculum().setChecked(true);
    wieder->AktionsKnopf().click();
    EXPECT_NE(Liste('R').FindByName("R7", CElListe::kNameStill), nullptr);
}

TEST_F(StpTransferSeitenTest, TheExportPageWritesTheFileItNames)
{
    Unterrichte();
    CImExPropertySheet sheet(49521, nullptr, 1, "StpTransfer");
    StpTransferSheetFuellen(sheet);
    auto* seite = qobject_cast<CExportStpTransferPropertyPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->PfadFeld()->text(), QStringLiteral("HOSTF.TXT"));
    const auto datei = testenv::FreshDir("stptransfer_exportseite") / "HOSTF.TXT";
    seite->PfadFeld()->setText(QtText(datei.string()));
    seite->AktionsKnopf().click();
    EXPECT_TRUE(std::filesystem::exists(datei));
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

TEST_F(StpTransferSeitenTest, TheMagellanButtonShowsWithItsFolderAndStartsTheSynchronisation)
{
    const auto ordner = testenv::FreshDir("magellan_bin");
    const auto marke = ordner / "gestartet";
    const auto programm = ordner / "MagSDTFSync";
    std::ofstream(programm) << "#!/bin/sh\npwd > \"" << marke.string() << "\"\n";
    std::filesystem::permissions(programm, std::filesystem::perms::owner_all);
    m_pApp->WriteSettingString("MAGELLAN", "BinFolder", ordner.string() + "/", 1);

    CImExPropertySheet sheet(49521, nullptr, 0, "StpTransfer");
    StpTransferSheetFuellen(sheet);
    auto* import = qobject_cast<CImportStpTransferPropertyPage*>(sheet.Reiter().widget(0));
    auto* export_ = qobject_cast<CExportStpTransferPropertyPage*>(sheet.Reiter().widget(1));
    ASSERT_NE(import, nullptr);
    ASSERT_NE(export_, nullptr);
    EXPECT_FALSE(import->Magellan().isHidden());
    EXPECT_FALSE(export_->Magellan().isHidden());
    EXPECT_EQ(import->Magellan().text(), QStringLiteral("Magellan"));
    export_->Magellan().click();
    // The program runs on its own; its mark is awaited.
    for (int i = 0; i < 1000 && !(std::filesystem::exists(marke) && std::filesystem::file_size(marke) > 0); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(std::filesystem::exists(marke));
    std::ifstream ein(marke);
    std::string pwd;
    std::getline(ein, pwd);
    EXPECT_EQ(std::filesystem::path(pwd), std::filesystem::canonical(ordner));
    m_pApp->DeleteSetting("MAGELLAN", "BinFolder", 1);
}

TEST_F(StpTransferSeitenTest, TheMagellanSheetWritesItsFilesIntoTheFolder)
{
    CImExPropertySheet sheet(49636, nullptr, 0, "MAGELLAN");
    MagellanSheetFuellen(sheet);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Import/Export Magellan"));
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Import/Export Magellan"}));
    auto* seite = qobject_cast<CExportMagellanPropertyPage*>(sheet.Reiter().widget(0));
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->NamensModus(), 2);
    EXPECT_EQ(seite->PfadFeld()->text(), QString());
    const auto ordner = testenv::FreshDir("magellan_seite");
    seite->PfadFeld()->setText(QtText(ordner.string() + "/"));
    seite->AktionsKnopf().click();
    EXPECT_TRUE(std::filesystem::exists(ordner / "HoMagSchueler.txt"));
    EXPECT_TRUE(std::filesystem::exists(ordner / "HoMagKlassen.txt"));
    EXPECT_TRUE(std::filesystem::exists(ordner / "HoMagLehrer.txt"));
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

}  // namespace
