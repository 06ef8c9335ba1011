// The course-data sheet (command 30156) driven as a user drives it: its
// texts, the import with and without the lessons of the file, the switch
// it remembers, and the export.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "base/happ.h"
#include "base/ui/qttext.h"
#include "interfaces/ui/kursdatenseiten.h"
#include "model/elliste.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

class KursdatenSeitenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pApp = std::make_unique<CHApp>();
        m_pApp->SetupSettingsStores(std::nullopt);
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        m_pApp.reset();
        SchulTest::TearDown();
    }
    std::unique_ptr<CHApp> m_pApp;
};

TEST_F(KursdatenSeitenTest, TheImportTakesTheLessonsOfTheFileOnlyWhenAskedAndRemembersTheSwitch)
{
    const auto datei = testenv::FreshDir("kursdaten_seite") / "kurse.txt";
    std::ofstream(datei, std::ios::binary) << "FA\tCH\tChemie\r\nST\tTom\tTom Lang\r\n";
    {
        CImExPropertySheet sheet(49510, nullptr, 0, "LektIO");
        KursdatenSheetFuellen(sheet);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Import/Export Kursdaten"));
        ASSERT_EQ(sheet.Reiter().count(), 2);
        EXPECT_EQ(sheet.Reiter().tabText(0), QStringLiteral("Import Kursdaten"));
        EXPECT_EQ(sheet.Reiter().tabText(1), QStringLiteral("Export Kursdaten"));
        auto* seite = qobject_cast<CImportLektPropertyPage*>(sheet.Reiter().widget(0));
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(seite->PfadFeld()->text(), QStringLiteral("*.txt"));
        EXPECT_EQ(seite->UnterrichtFeld().text(), QStringLiteral("&Unterricht übernehmen"));
        EXPECT_EQ(seite->WahlenLoeschenFeld().text(), QStringLiteral("&Kurswahlen vor dem Import löschen"));
        EXPECT_TRUE(seite->UnterrichtFeld().isChecked());
        EXPECT_FALSE(seite->WahlenLoeschenFeld().isChecked());
        seite->PfadFeld()->setText(QtText(datei.string()));
        seite->UnterrichtFeld().setChecked(false);
        seite->AktionsKnopf().click();
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
        EXPECT_EQ(Liste('F').FindByName("CH", CElListe::kNameStill), nullptr) << "no subjects without the lessons";
        EXPECT_NE(Liste('T').FindByName("Tom", CElListe::kNameStill), nullptr);
    }
    CImExPropertySheet wieder(49510, nullptr, 0, "LektIO");
    KursdatenSheetFuellen(wieder);
    auto* seite = qobject_cast<CImportLektPropertyPage*>(wieder.Reiter().widget(0));
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->PfadFeld()->text(), QtText(datei.string()));
    EXPECT_FALSE(seite->UnterrichtFeld().isChecked());
    seite->UnterrichtFeld().setChecked(true);
    seite->AktionsKnopf().click();
    EXPECT_NE(Liste('F').FindByName("CH", CElListe::kNameStill), nullptr);
}

TEST_F(KursdatenSeitenTest, TheExportWritesTheFileAndClosesTheSheet)
{
    CImExPropertySheet sheet(49510, nullptr, 1, "LektIO");
    KursdatenSheetFuellen(sheet);
    auto* seite = qobject_cast<CExportLektPropertyPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    const auto datei = testenv::FreshDir("kursdaten_exportseite") / "kurse.txt";
    seite->PfadFeld()->setText(QtText(datei.string()));
    seite->AktionsKnopf().click();
    std::ifstream ein(datei, std::ios::binary);
    const std::string inhalt{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    EXPECT_EQ(inhalt, "FA\tDE\tDeutsch\r\nFA\tMA\tMathematik\r\nFA\tSP\tSport\r\n");
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

}  // namespace
