// The sheets of WinKD (command befehl::kWinKD) and Rheinland-Pfalz (command befehl::kRheinlandPfalz)
// driven as a user drives them.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

#include "base/ui/qttext.h"
#include "interfaces/germany/ui/rhpfseite.h"
#include "interfaces/germany/ui/winkdseite.h"
#include "deutschschule.h"
#include "support/testenv.h"
#include "support/ui/sheetreiter.h"

namespace {

// The German fixture school with the program's settings.
class WinKdRhpfSeitenTest : public DeutschSchulTest {
protected:
    void SetUp() override
    {
        DeutschSchulTest::SetUp();
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        testenv::Meldungen().Clear();
        DeutschSchulTest::TearDown();
    }
};

TEST_F(WinKdRhpfSeitenTest, TheWinKdPageNamesTheFolderAndStopsAtTheFirstMissingTable)
{
    const auto ordner = testenv::FreshDir("winkd_seite");
    // A folder with WinKD's students but no school years.
    std::filesystem::copy_file(testenv::DemoDatei(), ordner / "kolleg.dbf");
    CImExPropertySheet sheet(1810, nullptr, 0, {});
    WinKDSheetFuellen(sheet);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Import WinKD"));
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Importieren von WinKD"}));
    auto* seite = qobject_cast<CImportWinKDPropertyPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->NamensModus(), 2);
    EXPECT_EQ(seite->PfadFeld()->text(), QStringLiteral("c:\\winsv\\kd\\daten"));
    EXPECT_EQ(seite->AltKurseFeld().text(), QtText("Alternativkurse nur für nicht festgelegte Kurswahlen importieren"));
    EXPECT_FALSE(seite->AltKurseFeld().isChecked());
    seite->PfadFeld()->setText(QtText(ordner.string()));
    seite->AltKurseFeld().setChecked(true);
    seite->AktionsKnopf().click();
    // No "schjahr.dbf": the sheet stays open with the message.
    EXPECT_NE(sheet.result(), QDialog::Accepted);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("schjahr.dbf"), std::string::npos)
        << testenv::Meldungen().boxes[0].text;
    // The tables are checked before any is read: nothing was begun.
    EXPECT_TRUE(seite->FortschrittText().text().isEmpty());

    // The folder and the switch are remembered.
    CImExPropertySheet wieder(1810, nullptr, 0, {});
    WinKDSheetFuellen(wieder);
    auto* neu = qobject_cast<CImportWinKDPropertyPage*>(wieder.Reiter().currentWidget());
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->PfadFeld()->text(), QtText(ordner.string()));
    EXPECT_TRUE(neu->AltKurseFeld().isChecked());
}

TEST_F(WinKdRhpfSeitenTest, TheRheinlandPfalzPageWritesTheSixTables)
{
    const auto ordner = testenv::FreshDir("rhpf_seite");
    CImExPropertySheet sheet(1620, nullptr, 0, {});
    RhpfSheetFuellen(sheet);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Export Rheinland-Pfalz"));
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Gliederungsplanmodul"}));
    auto* seite = qobject_cast<CExportRhpfPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->NamensModus(), 2);
    seite->PfadFeld()->setText(QtText(ordner.string() + "/"));
    seite->AktionsKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    for (const char* name : {"Klassen", "KlSollSt", "Lehrer", "Lehrbef", "LehrAnr", "Schueler"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(ordner / (std::string(name) + ".dbf"))) << name;
    }
}

}  // namespace
