// The sheet of S-PlAN (command befehl::kSPlan) driven as a user drives it.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "base/ui/qttext.h"
#include "interfaces/germany/ui/splanseite.h"
#include "kursschnittstellen.h"
#include "support/ui/sheetreiter.h"
#include "support/testenv.h"

namespace {

using SPlanSeiteTest = KursSchnittstellenTest;

TEST_F(SPlanSeiteTest, TheSheetWritesTheSixFilesIntoTheFolderItRemembers)
{
    const auto ordner = testenv::FreshDir("splan_seite");
    {
        CImExPropertySheet sheet(49626, nullptr, 0, "S-Plan");
        SPlanSheetFuellen(sheet);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Schnittstelle S-Plan"));
        EXPECT_EQ(SheetReiter(sheet), (QStringList{"Exportieren für S-Plan"}));
        auto* seite = qobject_cast<CExportSPlanPropertyPage*>(sheet.Reiter().currentWidget());
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(seite->NamensModus(), 2);
        auto* hinweis = seite->findChild<QLabel*>(QStringLiteral("hinweis"));
        ASSERT_NE(hinweis, nullptr);
        EXPECT_TRUE(hinweis->text().contains(QStringLiteral("(kvu001.txt - kvu006.txt)")));
        seite->PfadFeld()->setText(QtText(ordner.string()));
        seite->AktionsKnopf().click();
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
    }
    for (int nummer = 1; nummer <= 6; ++nummer) {
        EXPECT_TRUE(std::filesystem::exists(ordner / ("KVU00" + std::to_string(nummer) + ".txt"))) << nummer;
    }
    CImExPropertySheet wieder(49626, nullptr, 0, "S-Plan");
    SPlanSheetFuellen(wieder);
    EXPECT_EQ(qobject_cast<CExportSPlanPropertyPage*>(wieder.Reiter().currentWidget())->PfadFeld()->text(),
              QtText(ordner.string()));
}

TEST_F(SPlanSeiteTest, AFolderThatCannotTakeTheFilesKeepsTheSheetOpen)
{
    const auto fehlt = testenv::FreshDir("splan_seite_fehler") / "fehlt";
    testenv::Meldungen().Clear();
    CImExPropertySheet sheet(49626, nullptr, 0, "S-Plan");
    SPlanSheetFuellen(sheet);
    auto* seite = qobject_cast<CExportSPlanPropertyPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    seite->PfadFeld()->setText(QtText(fehlt.string()));
    seite->AktionsKnopf().click();
    EXPECT_NE(sheet.result(), QDialog::Accepted);
    EXPECT_FALSE(testenv::Meldungen().boxes.empty());
}

}  // namespace
