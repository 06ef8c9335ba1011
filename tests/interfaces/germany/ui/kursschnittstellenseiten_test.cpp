// The sheets of Winprosa (command befehl::kWinprosa) and xxlTools (command befehl::kXxlTools)
// driven as a user drives them.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "base/ui/qttext.h"
#include "interfaces/germany/ui/winprosaseiten.h"
#include "interfaces/germany/ui/xxltoolsseiten.h"
#include "kursschnittstellen.h"
#include "model/student.h"
#include "support/ui/sheetreiter.h"
#include "support/kalenderuhr.h"
#include "support/testenv.h"

namespace {

using KursSchnittstellenSeitenTest = KursSchnittstellenTest;

TEST_F(KursSchnittstellenSeitenTest, TheWinprosaSheetExportsAndImportsWithItsSwitch)
{
    CImExPropertySheet sheet(49505, nullptr, 1, "BWWinprosa");
    WinprosaSheetFuellen(sheet);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Schnittstelle Winprosa"));
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Importieren von Winprosa", "Exportieren für Winprosa"}));
    auto* export_ = qobject_cast<CExportWinprosaPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(export_, nullptr);
    EXPECT_EQ(export_->PfadFeld()->text(), QStringLiteral("kvwinprosa.txt"));
    const auto datei = testenv::FreshDir("winprosa_seite") / "kvwinprosa.txt";
    export_->PfadFeld()->setText(QtText(datei.string()));
    export_->AktionsKnopf().click();
    EXPECT_EQ(Lesen(datei), Golden("winprosa.txt"));
    EXPECT_EQ(sheet.result(), QDialog::Accepted);

    CImExPropertySheet wieder(49505, nullptr, 0, "BWWinprosa");
    WinprosaSheetFuellen(wieder);
    auto* import = qobject_cast<CImportWinprosaPage*>(wieder.Reiter().currentWidget());
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->PfadFeld()->text(), QStringLiteral("winprosakv.txt"));
    EXPECT_EQ(import->WahlenLoeschenFeld().text(), QStringLiteral("&Kurswahlen vor dem Import löschen"));
    EXPECT_FALSE(import->WahlenLoeschenFeld().isChecked());
    import->PfadFeld()->setText(QtText(datei.string()));
    import->WahlenLoeschenFeld().setChecked(true);
    import->AktionsKnopf().click();
    EXPECT_EQ(wieder.result(), QDialog::Accepted);
    // The file's own choice comes back after the old ones were deleted.
    ASSERT_EQ(m_pTom->m_apWahlen.size(), 1U);
}

TEST_F(KursSchnittstellenSeitenTest, TheXxlToolsSheetWritesIntoTheFolderItRemembers)
{
    XxlToolsUnterrichte();
    const auto ordner = testenv::FreshDir("xxltools_seite");
    {
        CImExPropertySheet sheet(49509, nullptr, 0, "BWxxlTools");
        XxlToolsSheetFuellen(sheet);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Schnittstelle xxlTools"));
        EXPECT_EQ(SheetReiter(sheet), (QStringList{"Exportieren für xxlTools"}));
        auto* seite = qobject_cast<CExportXxlToolsPage*>(sheet.Reiter().currentWidget());
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(seite->NamensModus(), 2);
        EXPECT_EQ(seite->PfadFeld()->text(), QString());
        seite->SetUhr([] { return testenv::Mittag(2024, 9, 2); });
        seite->PfadFeld()->setText(QtText(ordner.string() + "/"));
        seite->AktionsKnopf().click();
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Lesen(ordner / "xxltoolsu.txt"), Golden("xxltools.txt"));
    CImExPropertySheet wieder(49509, nullptr, 0, "BWxxlTools");
    XxlToolsSheetFuellen(wieder);
    EXPECT_EQ(qobject_cast<CExportXxlToolsPage*>(wieder.Reiter().currentWidget())->PfadFeld()->text(),
              QtText(ordner.string() + "/"));
}

}  // namespace
