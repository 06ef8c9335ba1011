// The import/export sheet and its page bases driven as a user drives them:
// the closing button, the remembered page, the shared controls and the
// action buttons with their checks.

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "base/happ.h"
#include "base/ui/qttext.h"
#include "interfaces/imexseite.h"
#include "interfaces/ui/imexsheet.h"
#include "support/testenv.h"

namespace {

template <class Basis>
class ZaehlSeite final : public Basis {
public:
    ZaehlSeite(int modus, int ergebnis) : m_nErgebnis(ergebnis) { Basis::InitPage(1601, "Text|*.txt", "txt", modus); }
    int Transfer() override
    {
        ++m_nTransfers;
        return m_nErgebnis;
    }
    int m_nErgebnis;
    int m_nTransfers = 0;
};
using ImportSeite = ZaehlSeite<CImportPropertyPage>;
using ExportSeite = ZaehlSeite<CExportPropertyPage>;

class ImExSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Ordner = testenv::FreshDir("imexsheet");
        CPlattformAngaben plattform;
        plattform.konfigOrdner = m_Ordner;
        plattform.tempOrdner = m_Ordner;
        m_pApp = std::make_unique<CHApp>(plattform);
        m_pApp->SetupSettingsStores(std::nullopt);
        testenv::Meldungen().Clear();
    }
    void TearDown() override { m_pApp.reset(); }

    std::filesystem::path m_Ordner;
    std::unique_ptr<CHApp> m_pApp;
};

TEST_F(ImExSheetTest, TheSheetHasOneClosingButtonAndRemembersItsPageHoweverItCloses)
{
    EXPECT_EQ(CImExPropertySheet::StartSeite("Test"), 0);
    for (const bool schliessen : {true, false}) {
        CImExPropertySheet sheet("Test", nullptr, CImExPropertySheet::StartSeite("Test"), "Test");
        sheet.AddPage(new ImportSeite(imexseite::kDatei, 0), "Import");
        sheet.AddPage(new ExportSeite(imexseite::kDatei, 0), "Export");
        sheet.Starten();
        const QList<QPushButton*> knoepfe = sheet.findChild<QDialogButtonBox*>()->findChildren<QPushButton*>();
        ASSERT_EQ(knoepfe.size(), 1);
        EXPECT_EQ(knoepfe.front()->text(), "&Schließen");
        EXPECT_EQ(sheet.Reiter().currentIndex(), schliessen ? 0 : 1);
        sheet.Reiter().setCurrentIndex(schliessen ? 1 : 0);
        sheet.show();
        if (schliessen) {
            sheet.SchliessenKnopf().click();
        } else {
            sheet.reject();  // Escape or the window's close box
        }
        EXPECT_FALSE(sheet.isVisible());
        EXPECT_EQ(CImExPropertySheet::StartSeite("Test"), schliessen ? 1 : 0);
    }
    // Without a key nothing is remembered.
    CImExPropertySheet ohne("Ohne", nullptr, 0, "");
    ohne.AddPage(new ImportSeite(imexseite::kDatei, 0), "Import");
    ohne.AddPage(new ExportSeite(imexseite::kDatei, 0), "Export");
    ohne.Reiter().setCurrentIndex(1);
    ohne.done(QDialog::Accepted);
    EXPECT_EQ(m_pApp->GetSettingInt("PropSheet", "", -1, 1), -1);
}

TEST_F(ImExSheetTest, ThePagesLabelTheSharedControlsByDirectionAndNameMode)
{
    struct Fall {
        bool import;
        int modus;
        const char* label;
        const char* knopf;
        const char* feld;
    };
    for (const Fall& f : {Fall{true, imexseite::kDatei, "Importdatei", "&Importieren", "pfad"},
                          Fall{true, imexseite::kOrdner, "Importverzeichnis", "&Importieren", "ordner"},
                          Fall{false, imexseite::kDatei, "Exportdatei", "&Exportieren", "pfad"},
                          Fall{false, imexseite::kOrdner, "Exportverzeichnis", "&Exportieren", "ordner"}}) {
        SCOPED_TRACE(f.label);
        std::unique_ptr<CImExPage> seite;
        if (f.import) {
            seite = std::make_unique<ImportSeite>(f.modus, 0);
        } else {
            seite = std::make_unique<ExportSeite>(f.modus, 0);
        }
        EXPECT_EQ(seite->NamensLabel()->text(), f.label);
        EXPECT_EQ(seite->DurchsuchenKnopf()->text(), "&Durchsuchen");
        EXPECT_EQ(seite->AktionsKnopf().text(), f.knopf);
        EXPECT_EQ(seite->PfadFeld()->objectName(), f.feld);
    }
    ExportSeite ohne(imexseite::kOhneName, 0);
    EXPECT_TRUE(ohne.PfadFeld()->isHidden());
    EXPECT_TRUE(ohne.DurchsuchenKnopf()->isHidden());
}

TEST_F(ImExSheetTest, TheActionButtonChecksRunsTheTransferAndClosesOnlyOnSuccess)
{
    const std::string datei = (m_Ordner / "da.txt").string();
    std::ofstream(datei) << "x";
    CImExPropertySheet sheet("Test", nullptr, 0, "Test");
    auto* seite = new ImportSeite(imexseite::kDatei, 1);
    sheet.AddPage(seite, "Import");
    sheet.show();

    seite->SetPfad((m_Ordner / "fehlt.txt").string());
    seite->AktionsKnopf().click();
    EXPECT_EQ(seite->m_nTransfers, 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Bitte geben Sie den Namen einer vorhandenen Importdatei an !");
    EXPECT_TRUE(sheet.isVisible());

    seite->PfadFeld()->setText(QtText(datei));
    seite->AktionsKnopf().click();  // the transfer fails: the sheet stays
    EXPECT_EQ(seite->m_nTransfers, 1);
    EXPECT_TRUE(sheet.isVisible());
    seite->m_nErgebnis = 0;
    seite->AktionsKnopf().click();
    EXPECT_EQ(seite->m_nTransfers, 2);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

}  // namespace
