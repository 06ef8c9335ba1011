// The UPIS-RAP sheets (commands befehl::kUpisRap and befehl::kFremdlehrerMdl) and the file-transfer
// dialog driven as a user drives them: the numbers the dialog proposes and
// stores, its variant and kind buttons, the pages' remembered files, an
// export from each page's button, Cancel, and a file that cannot be made.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <memory>
#include <string>

#include "base/happ.h"
#include "base/schuljahrbasis.h"
#include "base/ui/qttext.h"
#include "interfaces/austria/ui/filetransferdlg.h"
#include "interfaces/austria/ui/upisrapseiten.h"
#include "interfaces/austria/upisrap.h"
#include "model/daten.h"
#include "support/anwendung_testplattform.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/ui/sheetreiter.h"

namespace {

class UpisRapSeitenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetZeitraster(5, 6);
        testenv::SetSchuljahr(20060904, 20070701);
        TheDaten().SetLandCode("AT");
        TheDaten().m_strSchulNummer = "904011";
        testenv::Meldungen().Clear();
        m_Ordner = testenv::FreshDir("upisrap_seiten");
        m_pApp = std::make_unique<CHApp>(AnwendungTestPlattform(m_Ordner));
    }
    void TearDown() override
    {
        m_pApp.reset();
        TheDaten().m_strSchulNummer.clear();
        TheDaten().SetLandCode("");
        testenv::SetSchuljahr(0, 0);
        testenv::SetZeitraster(0, 0);
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    [[nodiscard]] int Nummer(const char* sektion) const { return m_pApp->GetSettingInt(sektion, "var2", 0, 1); }
    [[nodiscard]] std::string Datei(const char* sektion) const
    {
        return m_pApp->GetSettingString(sektion, "Exportpath", "", 1);
    }
    static void Ok(CFiletransferDlg& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("1"))->click(); }

    std::filesystem::path m_Ordner;
    std::unique_ptr<CHApp> m_pApp;
};

TEST_F(UpisRapSeitenTest, TheDialogProposesNumbersAndStoresTheOneTaken)
{
    {
        // The first school-organisation transfer: 1 counted up.
        CFiletransferDlg dialog(upisrap::kSektionSchorg, nullptr);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Angaben zum Filetransfer"));
        EXPECT_FALSE(dialog.MitArt());
        EXPECT_TRUE(dialog.ArtGruppe().isHidden());
        EXPECT_EQ(dialog.NummerFeld().text(), QStringLiteral("2"));
        EXPECT_TRUE(dialog.ProvisorischKnopf().isChecked());
        // 100 is refused and the dialog stays; 99 is taken.
        dialog.NummerFeld().setText(QStringLiteral("100"));
        Ok(dialog);
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
        EXPECT_EQ(Nummer("AT-SCHORG"), 0);
        dialog.NummerFeld().setText(QStringLiteral("99"));
        dialog.DefinitivKnopf().click();
        Ok(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Angaben().m_cVariante, 'D');
        EXPECT_EQ(Nummer("AT-SCHORG"), 99);
    }
    {
        // 99 stays 99.
        CFiletransferDlg dialog(upisrap::kSektionSchorg, nullptr);
        EXPECT_EQ(dialog.NummerFeld().text(), QStringLiteral("99"));
        dialog.NummerFeld().setText(QStringLiteral("4"));
        Ok(dialog);
    }
    // The teaching assignment takes the school organisation's number and
    // asks for the kind, usable only for a definitive transfer.
    CFiletransferDlg dialog(upisrap::kSektionLfv, nullptr);
    EXPECT_TRUE(dialog.MitArt());
    EXPECT_FALSE(dialog.ArtGruppe().isHidden());
    EXPECT_EQ(dialog.NummerFeld().text(), QStringLiteral("4"));
    EXPECT_EQ(dialog.ErsterfassungKnopf().text(), QStringLiteral("&Ersterfassung"));
    EXPECT_TRUE(dialog.ErsterfassungKnopf().isChecked());
    EXPECT_FALSE(dialog.AenderungKnopf().isEnabled());
    dialog.DefinitivKnopf().click();
    EXPECT_TRUE(dialog.AenderungKnopf().isEnabled());
    dialog.AenderungKnopf().click();
    // Back to provisional: always a first entry.
    dialog.ProvisorischKnopf().click();
    EXPECT_TRUE(dialog.ErsterfassungKnopf().isChecked());
    EXPECT_FALSE(dialog.AenderungKnopf().isEnabled());
    Ok(dialog);
    EXPECT_EQ(dialog.Angaben().m_cVariante, 'P');
    EXPECT_EQ(dialog.Angaben().m_cArt, 'E');
    EXPECT_EQ(Nummer("AT-LFV"), 4);
}

TEST_F(UpisRapSeitenTest, TheDefinitiveChangeOfTheTeachingAssignment)
{
    CFiletransferDlg dialog(upisrap::kSektionLfv, nullptr);
    dialog.DefinitivKnopf().click();
    dialog.AenderungKnopf().click();
    Ok(dialog);
    EXPECT_EQ(dialog.Angaben().m_cVariante, 'D');
    EXPECT_EQ(dialog.Angaben().m_cArt, 'A');
    EXPECT_EQ(dialog.Angaben().m_nNummer, 1);
}

TEST_F(UpisRapSeitenTest, TheSheetExportsFromItsPagesAndKeepsTheirFiles)
{
    // The school-organisation page reads its section as "AT-Schorg".
    m_pApp->WriteSettingString("AT-Schorg", "Exportpath", (m_Ordner / "alt.BRZ").string(), 1);
    const auto schorg = m_Ordner / "KVSORG.BRZ";
    {
        CImExPropertySheet sheet(1610, nullptr, 0, upisrap::kSheetUpisRap);
        UpisRapSheetFuellen(sheet);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Export zu UPIS-RAP"));
        EXPECT_EQ(SheetReiter(sheet), (QStringList{"Schulorganisation", "Lehrfächerverteilung", "Abwesenheiten"}));
        auto* seite = qobject_cast<CExportSchorgPropertyPage*>(sheet.Reiter().widget(0));
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(seite->PfadFeld()->text(), QtText((m_Ordner / "alt.BRZ").string()));
        EXPECT_EQ(seite->NamensLabel()->text(), QStringLiteral("Exportdatei"));
        seite->PfadFeld()->setText(QtText(schorg.string()));
        // Cancel in the dialog: nothing written, the sheet stays.
        seite->m_fnFiletransfer = [](CFiletransferDlg&) { return int{QDialog::Rejected}; };
        seite->ExportKnopf().click();
        EXPECT_NE(sheet.result(), QDialog::Accepted);
        EXPECT_FALSE(std::filesystem::exists(schorg));
        seite->m_fnFiletransfer = [](CFiletransferDlg& dialog) {
            dialog.NummerFeld().setText(QStringLiteral("3"));
            Ok(dialog);
            return dialog.result();
        };
        seite->ExportKnopf().click();
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
    }
    EXPECT_EQ(CrLfZeilen(DateiText(schorg)).front(), "SCHORG  ;9040110000;2006/07;P,03;");
    EXPECT_EQ(Datei("AT-SCHORG"), schorg.string());
    EXPECT_EQ(Nummer("AT-SCHORG"), 3);

    // The absence page asks nothing; the sheet opens again on it.
    const auto absf = m_Ordner / "KVABS.BRZ";
    {
        CImExPropertySheet sheet(1610, nullptr, 2, upisrap::kSheetUpisRap);
        UpisRapSheetFuellen(sheet);
        auto* seite = qobject_cast<CExportAbsenzPropertyPage*>(sheet.Reiter().currentWidget());
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(seite->PfadFeld()->text(), QStringLiteral("KVABS.BRZ"));
        seite->PfadFeld()->setText(QtText(absf.string()));
        seite->ExportKnopf().click();
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
    }
    EXPECT_EQ(CImExPropertySheet::StartSeite(upisrap::kSheetUpisRap), 2);
    EXPECT_EQ(CrLfZeilen(DateiText(absf)).front().substr(0, 28), "ABSF    ;9040110000;2006/07;");
    EXPECT_EQ(Datei("AT-Absenzen"), absf.string());

    // The teaching assignment with the school organisation's number.
    const auto lfv = m_Ordner / "KVLFV.BRZ";
    CImExPropertySheet sheet(1610, nullptr, 1, upisrap::kSheetUpisRap);
    UpisRapSheetFuellen(sheet);
    auto* seite = qobject_cast<CExportLfvPropertyPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->PfadFeld()->text(), QStringLiteral("KVLFV.BRZ"));
    seite->PfadFeld()->setText(QtText(lfv.string()));
    QString vorgeschlagen;
    seite->m_fnFiletransfer = [&vorgeschlagen](CFiletransferDlg& dialog) {
        vorgeschlagen = dialog.NummerFeld().text();
        Ok(dialog);
        return dialog.result();
    };
    seite->ExportKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(vorgeschlagen, QStringLiteral("3"));
    EXPECT_EQ(CrLfZeilen(DateiText(lfv)).front().substr(0, 37), "LFVT    ;9040110000;2006/07;P;03;E;N;");
    EXPECT_EQ(Datei("AT-LFV"), lfv.string());
}

TEST_F(UpisRapSeitenTest, AFileThatCannotBeMadeKeepsTheSchoolOrganisationOpenAndClosesTheTeachingAssignment)
{
    const std::string fehlt = (m_Ordner / "fehlt" / "X.BRZ").string();
    CImExPropertySheet sheet(1610, nullptr, 0, upisrap::kSheetUpisRap);
    UpisRapSheetFuellen(sheet);
    const auto ok = [](CFiletransferDlg& dialog) {
        Ok(dialog);
        return dialog.result();
    };
    auto* schorg = qobject_cast<CExportSchorgPropertyPage*>(sheet.Reiter().widget(0));
    auto* lfv = qobject_cast<CExportLfvPropertyPage*>(sheet.Reiter().widget(1));
    auto* absf = qobject_cast<CExportAbsenzPropertyPage*>(sheet.Reiter().widget(2));
    ASSERT_TRUE(schorg != nullptr && lfv != nullptr && absf != nullptr);
    schorg->m_fnFiletransfer = ok;
    lfv->m_fnFiletransfer = ok;
    for (CImExPage* seite : {static_cast<CImExPage*>(schorg), static_cast<CImExPage*>(lfv), static_cast<CImExPage*>(absf)})
        seite->SetPfad(fehlt);
    EXPECT_LT(schorg->Transfer(), 0);
    EXPECT_LT(absf->Transfer(), 0);
    EXPECT_EQ(lfv->Transfer(), 0);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 3U);
    EXPECT_EQ(AktuellesSchuljahr().m_Ende, testenv::Datum(20070701));
}

TEST_F(UpisRapSeitenTest, TheExternalTeachersSheetAndTheCountryCheck)
{
    CImExPropertySheet sheet("Export Fremdlehrer-MDL", nullptr, 0, upisrap::kSheetFremdlehrer);
    FremdlehrerMdlSheetFuellen(sheet);
    EXPECT_EQ(SheetReiter(sheet), QStringList{"Export Fremdlehrer-MDL"});

    // Outside Austria only the message, no sheet.
    TheDaten().SetLandCode("DE");
    UpisRapSheetZeigen(nullptr);
    FremdlehrerMdlSheetZeigen(nullptr);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 2U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find(
                  "Bitte wählen Sie im Fenster Schuldaten das Land AT bevor Sie diese Funktion aufrufen."),
              std::string::npos);
}

}  // namespace
