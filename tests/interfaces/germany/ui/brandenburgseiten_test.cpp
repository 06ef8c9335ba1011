// The sheets of the Brandenburg and LUSD interfaces and the Brandenburg
// diagnosis window, driven as a user drives them.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "deutschschule.h"
#include "support/ui/sheetreiter.h"
#include "grid/ui/vsflexgrid.h"
#include "interfaces/germany/brandenburgproblem.h"
#include "interfaces/germany/ui/brandenburgdiagview.h"
#include "interfaces/germany/ui/brandenburgseiten.h"
#include "interfaces/germany/ui/lusdseiten.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/testenv.h"

namespace {

constexpr int kBranAnsichten = 3;

using BrandenburgSeitenTest = DeutschSchulTest;

std::vector<std::string> GridZeile(const CVSFlexGrid& grid, int zeile)
{
    std::vector<std::string> texte;
    for (int spalte = 0; spalte < grid.GetCols(); ++spalte) texte.push_back(grid.GetTextMatrix(zeile, spalte));
    return texte;
}

TEST_F(BrandenburgSeitenTest, TheImportPageReadsTheChosenFilesOfTheFolder)
{
    CImExPropertySheet sheet(1647, nullptr, 0, "Brandenburg");
    BrandenburgSheetFuellen(sheet);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Schnittstelle Brandenburg"));
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Importieren von LUD", "Exportieren für LUD"}));
    auto* seite = qobject_cast<CImportBrandenburgPropertyPage*>(sheet.Reiter().widget(0));
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->NamensModus(), 2);
    EXPECT_EQ(seite->SchluesselDatei().text(), QStringLiteral("Schlüsseldatei schluessel.txt"));
    EXPECT_EQ(seite->LehrerDatei().text(), QStringLiteral("Lehrerkräftedatei lehrkstd.txt"));
    EXPECT_TRUE(seite->SchluesselDatei().isChecked());
    EXPECT_TRUE(seite->LehrerDatei().isChecked());

    const auto ordner = testenv::FreshDir("brandenburg_seite");
    std::ofstream(ordner / "schluessel.txt", std::ios::binary) << "LK;Leistungskurs;3\r\n";
    std::ofstream(ordner / "lehrkstd.txt", std::ios::binary) << "1234;12345678;Neu;Anna;12\r\n";
    seite->PfadFeld()->setText(QtText(ordner.string()));
    seite->SchluesselDatei().setChecked(false);
    seite->AktionsKnopf().click();
    EXPECT_NE(Liste('L').FindByName("Neu_Anna", CElListe::kNameStill), nullptr);
    EXPECT_EQ(Liste('=').FindByName("LK", CElListe::kNameStill), nullptr);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

TEST_F(BrandenburgSeitenTest, TheExportPageKeepsTheSheetOpenWithoutASchoolNumber)
{
    CImExPropertySheet sheet(1647, nullptr, 1, "Brandenburg");
    BrandenburgSheetFuellen(sheet);
    auto* seite = qobject_cast<CExportBrandenburgPropertyPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    const auto ordner = testenv::FreshDir("brandenburg_seite_export");
    seite->PfadFeld()->setText(QtText(ordner.string()));
    TheDaten().m_strSchulNummer.clear();
    testenv::Meldungen().Clear();
    seite->ExportKnopf().click();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(sheet.result(), QDialog::Accepted);
    TheDaten().m_strSchulNummer = "1234";
    seite->ExportKnopf().click();
    EXPECT_TRUE(std::filesystem::exists(ordner / "LA1234.TXT"));
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

TEST_F(BrandenburgSeitenTest, TheDiagnosisViewShowsItsColumnsInTheStoredOrder)
{
    Unterrichte();
    CUnt* unt = TheUntListe().FindByNr(2, 0);
    struct Fall {
        const char* ordnung;
        std::vector<std::string> kopf;
        std::vector<std::string> erste;
    };
    const std::vector<Fall> faelle{
        {"", {"Nr", "Kategorie", "Fehler", "Unt.", "Element"},
         {"1", "Unterricht", "Der Unterricht hat mehrere Klassen aber keine Eintragung im Feld Art,Bez.", "2", ""}},
        {"43210", {"Element", "Unt.", "Fehler", "Kategorie", "Nr"},
         {"", "2", "Der Unterricht hat mehrere Klassen aber keine Eintragung im Feld Art,Bez.", "Unterricht", "1"}},
        // Characters outside '0' to 'C' keep their column's place.
        {"10Z", {"Kategorie", "Nr", "Fehler", "Unt.", "Element"},
         {"Unterricht", "1", "Der Unterricht hat mehrere Klassen aber keine Eintragung im Feld Art,Bez.", "2", ""}},
    };
    for (const Fall& fall : faelle) {
        m_pApp->WriteSettingString("Brandenburg", "DiagColOrder", fall.ordnung, kBranAnsichten);
        auto liste = std::make_unique<CDiagItemList>();
        liste->AddUnique(std::make_unique<CBrandenburgProblem>(2, 1, unt, nullptr));
        liste->AddUnique(std::make_unique<CBrandenburgProblem>(2, 1, unt, nullptr));
        liste->AddUnique(std::make_unique<CBrandenburgProblem>(1, 5, nullptr, m_Schule.sp));
        CBrandenburgDiagView view(std::move(liste));
        EXPECT_EQ(view.Titel(), "Brandenburg Statistik");
        view.OnInitialUpdate();
        const CVSFlexGrid& grid = view.Grid();
        ASSERT_EQ(grid.GetRows(), 3) << fall.ordnung;
        ASSERT_EQ(grid.GetCols(), 5) << fall.ordnung;
        EXPECT_EQ(GridZeile(grid, 0), fall.kopf) << fall.ordnung;
        EXPECT_EQ(GridZeile(grid, 1), fall.erste) << fall.ordnung;
        EXPECT_EQ(grid.GetTextMatrix(2, view.Ordnung().Spalte(4)), "SP") << fall.ordnung;
        EXPECT_EQ(grid.GetTextMatrix(2, view.Ordnung().Spalte(2)), "Für das Fach ist kein Aliasname angegeben.");
    }
}

TEST_F(BrandenburgSeitenTest, TheLusdSheetImportsTheChosenFile)
{
    CImExPropertySheet sheet(LinguaText(1602, 1), nullptr, 0, "LUSD");
    LusdSheetFuellen(sheet);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Import/Export LUSD"));
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Importieren von LUSD", "Exportieren zur LUSD"}));
    auto* import = qobject_cast<CImportLusdPropertyPage*>(sheet.Reiter().widget(0));
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->PfadFeld()->text(), QStringLiteral("LUSDI.TXT"));
    auto* export_ = qobject_cast<CExportLusdPropertyPage*>(sheet.Reiter().widget(1));
    ASSERT_NE(export_, nullptr);
    EXPECT_EQ(export_->PfadFeld()->text(), QStringLiteral("LUSDE.TXT"));

    const auto datei = testenv::FreshDir("lusd_seite") / "LUSDI.TXT";
    std::ofstream(datei, std::ios::binary) << "RA;R9;Raum neun\r\n";
    import->PfadFeld()->setText(QtText(datei.string()));
    import->AktionsKnopf().click();
    const CElement* raum = Liste('R').FindByName("R9", CElListe::kNameStill);
    ASSERT_NE(raum, nullptr);
    EXPECT_EQ(raum->m_strLangname, "Raum neun");
    EXPECT_EQ(import->Fortschritt().maximum(), 100);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

}  // namespace
