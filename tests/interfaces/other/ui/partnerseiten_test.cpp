// The sheets of the South Tyrol staffing plan (command befehl::kSuedtirolSollplan) and of the IST
// link (befehl::kIstAnbindung) driven as a user drives them.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <filesystem>
#include <string>
#include <vector>

#include "../suedtirolschule.h"
#include "base/ui/qttext.h"
#include "interfaces/other/ui/istseiten.h"
#include "interfaces/other/ui/suedtirolseite.h"
#include "support/ui/sheetreiter.h"

namespace fs = std::filesystem;

namespace {

class PartnerSeitenTest : public SuedtirolSchule {};

TEST_F(PartnerSeitenTest, TheStaffingPlanSheetWritesTheWorkbookAndShowsIt)
{
    struct SAufruf {
        bool oeffnen;
        int titel;
        std::string filter;
        std::string endung;
        std::string name;
    };
    std::vector<SAufruf> dialoge;
    std::vector<std::string> gezeigt;
    const auto dialog = [&](bool oeffnen, int titel, std::string_view filter, std::string_view endung, std::string& name) {
        dialoge.push_back({oeffnen, titel, std::string(filter), std::string(endung), name});
        name = StellenplanVorlage().string();
        return 1;
    };
    const fs::path mappe = m_Ordner / "Plan.xlsx";
    {
        CImExPropertySheet sheet(49630, nullptr, 0, "Suedtirol");
        SuedtirolSheetFuellen(sheet, dialog, [&](const std::string& pfad) { gezeigt.push_back(pfad); });
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Südtirol Sollplan"));
        EXPECT_EQ(SheetReiter(sheet), (QStringList{"Sollplan Export"}));
        auto* seite = qobject_cast<CExportSuedtirolPropertyPage*>(sheet.Reiter().currentWidget());
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(seite->NamensLabel()->text(), QStringLiteral("Exportdatei"));
        EXPECT_EQ(seite->PfadFeld()->text(), QStringLiteral("Plansoll.xlsx"));
        EXPECT_EQ(seite->VorlageFeld().text(), QtText((SuedtirolOrdner() / "Stellenplan_Vorlage.xlsx").string()));
        EXPECT_EQ(seite->VorlageKnopf().text(), QStringLiteral("&Durchsuchen"));
        EXPECT_TRUE(seite->FortschrittText().text().isEmpty());

        seite->VorlageKnopf().click();
        ASSERT_EQ(dialoge.size(), 1u);
        EXPECT_TRUE(dialoge[0].oeffnen);
        EXPECT_EQ(dialoge[0].titel, 49631);
        EXPECT_EQ(dialoge[0].filter, "ExcelDatei (*.xlsx)|*.xlsx");
        EXPECT_EQ(dialoge[0].endung, "xlsx");
        EXPECT_EQ(dialoge[0].name, (SuedtirolOrdner() / "Stellenplan_Vorlage.xlsx").string());
        EXPECT_EQ(seite->VorlageFeld().text(), QtText(StellenplanVorlage().string()));

        seite->PfadFeld()->setText(QtText(mappe.string()));
        seite->ExportKnopf().click();
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(gezeigt, std::vector<std::string>{mappe.string()});
    EXPECT_TRUE(fs::exists(mappe));
    EXPECT_EQ(m_pApp->GetSettingString("Suedtirol", "Exceltemplate", "", 1), StellenplanVorlage().string());

    // Without a template the sheet stays open and nothing is shown.
    CImExPropertySheet sheet(49630, nullptr, 0, "Suedtirol");
    SuedtirolSheetFuellen(sheet, dialog, [&](const std::string& pfad) { gezeigt.push_back(pfad); });
    auto* seite = qobject_cast<CExportSuedtirolPropertyPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->PfadFeld()->text(), QtText(mappe.string()));
    seite->VorlageFeld().clear();
    seite->PfadFeld()->setText(QtText((m_Ordner / "Neu.xlsx").string()));
    seite->ExportKnopf().click();
    EXPECT_NE(sheet.result(), QDialog::Accepted);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Plansoll-Vorlage"), std::string::npos);
    EXPECT_EQ(gezeigt.size(), 1u);
}

TEST_F(PartnerSeitenTest, TheIstSheetStaysOpenAfterAFailureAndClosesAfterACall)
{
    CImExPropertySheet sheet(1607, nullptr, 0, "IST");
    IstSheetFuellen(sheet);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Import/Export IST"));
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Importieren von IST", "Exportieren zur IST"}));
    auto* import = qobject_cast<CImportISTPropertyPage*>(sheet.Reiter().widget(0));
    auto* export_ = qobject_cast<CExportISTPropertyPage*>(sheet.Reiter().widget(1));
    ASSERT_NE(import, nullptr);
    ASSERT_NE(export_, nullptr);
    EXPECT_EQ(import->AktionsKnopf().text(), QStringLiteral("&Importieren"));
    EXPECT_EQ(export_->AktionsKnopf().text(), QStringLiteral("&Exportieren"));
    EXPECT_TRUE(import->PfadFeld()->isHidden());
    EXPECT_TRUE(import->Fortschritt().isHidden());

    import->AktionsKnopf().click();
    EXPECT_NE(sheet.result(), QDialog::Accepted);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Die Schnittstellen-DLL von IST wurde nicht gefunden !"),
              std::string::npos);

    // The plug-in test library stands in for IST's.
    testenv::Meldungen().Clear();
    m_pApp = nullptr;
    CPlattformAngaben plattform;
    plattform.programmDatei = PartnerOrdner() / "horix";
    plattform.konfigOrdner = m_Ordner;
    m_pApp = std::make_unique<CHApp>(plattform);
    m_pApp->WriteSettingString("IST", "USERDLL", "KVUSER.DLL", 1);
    m_pApp->WriteSettingString("IST", "EXPORTFUNC", "Version199", 1);
    sheet.Reiter().setCurrentIndex(1);
    export_->AktionsKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

}  // namespace
