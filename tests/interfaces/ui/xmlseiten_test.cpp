// The XML import/export sheet (command 30247) driven as a user drives it:
// its texts, the export without a message, the import with "Ok", the file
// names it keeps even when a transfer fails, and the page it opens with.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/happ.h"
#include "base/ui/qttext.h"
#include "interfaces/ui/xmlseiten.h"
#include "model/raum.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

class XmlSeitenTest : public SchulTest {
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
    [[nodiscard]] std::string Einstellung(const char* schluessel) const
    {
        return m_pApp->GetSettingString("XML", schluessel, {}, 1);
    }
    std::unique_ptr<CHApp> m_pApp;
};

TEST_F(XmlSeitenTest, TheExportIsSilentAndTheImportSaysOk)
{
    const auto datei = testenv::FreshDir("xmlseiten") / "schule.xml";
    {
        CImExPropertySheet sheet(49645, nullptr, 1, "XML");
        XmlSheetFuellen(sheet);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("XML-Import/Export"));
        ASSERT_EQ(sheet.Reiter().count(), 2);
        EXPECT_EQ(sheet.Reiter().tabText(0), QStringLiteral("Import"));
        EXPECT_EQ(sheet.Reiter().tabText(1), QStringLiteral("Export"));
        auto* seite = qobject_cast<CExportXmlPropertyPage*>(sheet.Reiter().currentWidget());
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(seite->PfadFeld()->text(), QString());
        seite->PfadFeld()->setText(QtText(datei.string()));
        seite->AktionsKnopf().click();
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
        EXPECT_TRUE(testenv::Meldungen().boxes.empty());
        EXPECT_EQ(seite->Fortschritt().value(), 1000);
        EXPECT_NE(DateiText(datei).find("<room id=\"RM_R101\""), std::string::npos);
        EXPECT_EQ(Einstellung("Exportpath"), datei.string());
    }
    m_Schule.r101->m_strLangname = "Geändert";
    CImExPropertySheet sheet(49645, nullptr, 0, "XML");
    XmlSheetFuellen(sheet);
    auto* seite = qobject_cast<CImportXmlPropertyPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    seite->PfadFeld()->setText(QtText(datei.string()));
    seite->AktionsKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(testenv::Meldungen().boxes.back().text, "XML-Import/Export\nOk");
    EXPECT_EQ(seite->Fortschritt().value(), 1000);
    EXPECT_EQ(Einstellung("Importpath"), datei.string());
    EXPECT_EQ(m_Schule.r101->m_strLangname, "Raum 101");
}

TEST_F(XmlSeitenTest, AFailedImportKeepsTheSheetOpenAndTheNameAndTheSheetReopensOnItsLastPage)
{
    const auto datei = testenv::FreshDir("xmlseiten_fehler") / "kaputt.xml";
    DateiSchreiben(datei, "<document>");
    {
        CImExPropertySheet sheet(49645, nullptr, CImExPropertySheet::StartSeite("XML"), "XML");
        XmlSheetFuellen(sheet);
        auto* seite = qobject_cast<CImportXmlPropertyPage*>(sheet.Reiter().currentWidget());
        ASSERT_NE(seite, nullptr);
        seite->PfadFeld()->setText(QtText(datei.string()));
        seite->AktionsKnopf().click();
        EXPECT_NE(sheet.result(), QDialog::Accepted);
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
        EXPECT_NE(testenv::Meldungen().boxes[0].text.find(datei.string()), std::string::npos);
        EXPECT_EQ(Einstellung("Importpath"), datei.string());
        sheet.Reiter().setCurrentIndex(1);
        sheet.done(QDialog::Rejected);
    }
    CImExPropertySheet wieder(49645, nullptr, CImExPropertySheet::StartSeite("XML"), "XML");
    XmlSheetFuellen(wieder);
    EXPECT_EQ(wieder.Reiter().currentIndex(), 1);
    auto* import = qobject_cast<CImportXmlPropertyPage*>(wieder.Reiter().widget(0));
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->PfadFeld()->text(), QtText(datei.string()));
}

}  // namespace
