// The Irish master list dialog and the subject import page, driven as a
// user drives them.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <fstream>

#include "base/programm.h"
#include "base/ui/qttext.h"
#include "grid/ui/vsflexgridex.h"
#include "input/erfregeln.h"
#include "interfaces/other/tlrschule.h"
#include "interfaces/other/ui/masterlistdlg.h"
#include "interfaces/other/ui/tlrimportseite.h"
#include "model/alias.h"
#include "model/aliassuche.h"
#include "model/elliste.h"
#include "support/testenv.h"

namespace {

using IrlSeitenTest = TlrSchulTest;

TEST_F(IrlSeitenTest, TheMasterListShowsTheEntriesAndTakesTheSelectedRows)
{
    const std::filesystem::path pfad = testenv::FreshDir("masterlist_dlg") / "mastersu.txt";
    std::ofstream(pfad, std::ios::binary) << "Code\tName\tIrish\r\n3\tGerman\tGearmainis\r\n"
                                             "7\tArt & Design\tEalain\r\nN3\tTutorial\tTeagasc\r\n";
    CMasterSubjectsDlg dialog;
    ASSERT_EQ(dialog.Liste().Load(pfad), 0);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Master List of Subjects"));
    EXPECT_EQ(dialog.OkKnopf().text(), QStringLiteral("Ok"));
    EXPECT_EQ(dialog.AbbrechenKnopf().text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(dialog.Ueberschreiben().text(), QtText("Kurznamen überschreiben"));
    CVSFlexGridEx& grid = dialog.Grid();
    ASSERT_EQ(grid.GetRows(), 4);
    EXPECT_EQ(grid.GetTextMatrix(0, 0), "Subject Code");
    EXPECT_EQ(grid.GetTextMatrix(0, 1), "Kurzname");
    EXPECT_EQ(grid.GetTextMatrix(0, 2), "Langname");
    EXPECT_EQ(grid.GetTextMatrix(0, 3), "Irish Name");
    EXPECT_EQ(grid.GetTextMatrix(2, 1), "Art&Des");
    // DE stands for code 3: its row comes selected.
    EXPECT_TRUE(grid.GetIsSelected(1));
    EXPECT_FALSE(grid.GetIsSelected(2));

    // Only the short names are edited, never to nothing.
    for (int spalte : {0, 2, 3}) {
        bool abbrechen = false;
        emit grid.vorBearbeiten(2, spalte, abbrechen);
        EXPECT_TRUE(abbrechen) << spalte;
    }
    bool abbrechen = false;
    emit grid.vorBearbeiten(2, 1, abbrechen);
    EXPECT_FALSE(abbrechen);
    grid.SetEditText("");
    emit grid.pruefeBearbeitung(2, 1, abbrechen);
    EXPECT_TRUE(abbrechen);
    abbrechen = false;
    grid.SetEditText("Art");
    emit grid.pruefeBearbeitung(2, 1, abbrechen);
    EXPECT_FALSE(abbrechen);

    grid.SetIsSelected(2, true);
    grid.SetIsSelected(3, true);
    dialog.Ueberschreiben().setChecked(true);
    dialog.OkKnopf().click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_Schule.de->m_strLangname, "German");
    EXPECT_EQ(m_Schule.de->m_strName, "Ger");  // the box is set and no subject is named Ger
    CElement* kunst = FindElementByAliasName('F', "7");
    ASSERT_NE(kunst, nullptr);
    EXPECT_EQ(kunst->m_strName, "Art");
    EXPECT_EQ(kunst->m_strLangname, "Art & Design");
    CElement* tutorial = Liste('F').FindByName("Tut", 0);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->m_aMerkmale, (std::vector<std::uint8_t>{'N', '3'}));
}

TEST_F(IrlSeitenTest, TheSubjectPageButtonOpensTheRegisteredDialog)
{
    IrlMasterListAnmelden();
    EXPECT_NE(TheDienste().GetFn<IrlMasterListHaken>(), nullptr);
    // Without a list file the dialog does not open.
    EXPECT_EQ(OpenMasterSubjectsDialog(nullptr), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
}

TEST_F(IrlSeitenTest, TheImportPageReadsTheSubjectFile)
{
    CImExPropertySheet sheet("TLR", nullptr, 0, "");
    auto* seite = new CImportTLRPropertyPage(&sheet);
    sheet.AddPage(seite, "Import Subjects");
    sheet.Starten();
    EXPECT_EQ(seite->PfadFeld()->text(), QStringLiteral("DATAUK.TXT"));

    // A folder of that name cannot be read: its error, and the sheet stays.
    const std::filesystem::path ordner = testenv::FreshDir("tlr_seite");
    std::filesystem::create_directory(ordner / "ORDNER.TXT");
    seite->PfadFeld()->setText(QtText((ordner / "ORDNER.TXT").string()));
    seite->AktionsKnopf().click();
    EXPECT_NE(sheet.result(), QDialog::Accepted);
    EXPECT_FALSE(testenv::Meldungen().boxes.empty());

    const std::filesystem::path datei = ordner / "DATAUK.TXT";
    std::ofstream(datei, std::ios::binary) << "SU;GEO;Geography;14\r\nDE;D1;First\r\n";
    seite->PfadFeld()->setText(QtText(datei.string()));
    seite->AktionsKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    CElement* geo = Liste('F').FindByName("GEO", 0);
    ASSERT_NE(geo, nullptr);
    EXPECT_EQ(GetAliasName(geo, -1, 0), "14");
    EXPECT_NE(Liste('=').FindByName("D1", 0), nullptr);
}

}  // namespace
