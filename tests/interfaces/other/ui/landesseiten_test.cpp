// The sheets of EduMaster (command befehl::kEduMaster), GAS (befehl::kGas), Educ+ (befehl::kEduc) and
// Lagapes (befehl::kLagapes) driven as a user drives them.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

#include "base/ui/qttext.h"
#include "interfaces/other/ui/chseiten.h"
#include "interfaces/other/ui/zadkseiten.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/ui/sheetreiter.h"

namespace {

class LandesSeitenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20250901, 20260630);
        testenv::Meldungen().Clear();
        CUnt& unt = koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, 2);
        koppschule::Platziere(unt, 0, 1);
        koppschule::Platziere(unt, 1, 2);
    }
    void TearDown() override
    {
        testenv::SetSchuljahr(0, 0);
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
};

TEST_F(LandesSeitenTest, TheEduMasterAndGasSheetsWriteTheirFiles)
{
    const auto ordner = testenv::FreshDir("zadk_seiten");
    {
        CImExPropertySheet sheet(49604, nullptr, 0, "EduMaster");
        EduMasterSheetFuellen(sheet);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Schnittstelle EduMaster"));
        auto* seite = qobject_cast<CExportEduMasterPropertyPage*>(sheet.Reiter().currentWidget());
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(seite->PfadFeld()->text(), QStringLiteral("ho_em.txt"));
        seite->PfadFeld()->setText(QtText((ordner / "ho_em.txt").string()));
        seite->AktionsKnopf().click();
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
    }
    EXPECT_EQ(CrLfZeilen(DateiText(ordner / "ho_em.txt")).size(), 3U);

    CImExPropertySheet sheet(49536, nullptr, 0, "GAS");
    GasSheetFuellen(sheet);
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Export GAS"}));
    auto* seite = qobject_cast<CExportGASPropertyPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->PfadFeld()->text(), QStringLiteral("GAS.TXT"));
    seite->PfadFeld()->setText(QtText((ordner / "GAS.TXT").string()));
    seite->AktionsKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(seite->FortschrittText().text(), QStringLiteral("Stundenplan"));
    EXPECT_EQ(DateiText(ordner / "GAS.TXT"), "\"Hugo\",1,0,2,,,,\"R101\"\r\n");
}

TEST_F(LandesSeitenTest, TheSwissSheetsWorkOnAFolder)
{
    const auto ordner = testenv::FreshDir("ch_seiten");
    DateiSchreiben(ordner / "educho.txt", "EXLE;KR;Krause;Eva\r\n");
    {
        CImExPropertySheet sheet(49514, nullptr, 0, "Educ");
        EducSheetFuellen(sheet);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Schnittstelle Educ+"));
        EXPECT_EQ(SheetReiter(sheet), (QStringList{"Importieren von Educ+"}));
        auto* seite = qobject_cast<CImportEducPropertyPage*>(sheet.Reiter().currentWidget());
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(seite->NamensLabel()->text(), QStringLiteral("Importverzeichnis"));
        seite->PfadFeld()->setText(QtText(ordner.string()));
        seite->AktionsKnopf().click();
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
    }
    EXPECT_NE(TheDaten().GetListe('L')->FindByName("KR", 0), nullptr);

    CImExPropertySheet sheet(1813, nullptr, 1, "Lagapes");
    LagapesSheetFuellen(sheet);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Import/Export Lagapes"));
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Importieren von Lagapes", "Exportieren für Lagapes"}));
    auto* seite = qobject_cast<CExportLagapesPropertyPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    seite->PfadFeld()->setText(QtText(ordner.string()));
    seite->AktionsKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_TRUE(std::filesystem::exists(ordner / "cours.txt"));
    EXPECT_TRUE(std::filesystem::exists(ordner / "horaire.txt"));
}

}  // namespace
