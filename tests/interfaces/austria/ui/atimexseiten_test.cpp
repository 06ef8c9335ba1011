// The sheets of PDAK, Janos and Zeus (commands befehl::kPdak, befehl::kJanos, befehl::kZeus) driven
// as a user drives them: their titles and pages, the remembered names, and
// an import and an export from the pages' buttons.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <memory>
#include <string>

#include "base/happ.h"
#include "base/ui/qttext.h"
#include "interfaces/austria/ui/atimexseiten.h"
#include "model/le.h"
#include "support/anwendung_testplattform.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/ui/sheetreiter.h"

namespace {

class AtImExSeitenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20250901, 20260630);
        testenv::Meldungen().Clear();
        m_Ordner = testenv::FreshDir("atimex_seiten");
        m_pApp = std::make_unique<CHApp>(AnwendungTestPlattform(m_Ordner));
    }
    void TearDown() override
    {
        m_pApp.reset();
        testenv::SetSchuljahr(0, 0);
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    template <class Seite>
    static Seite& AktuelleSeite(const CImExPropertySheet& sheet)
    {
        auto* seite = qobject_cast<Seite*>(sheet.Reiter().currentWidget());
        EXPECT_NE(seite, nullptr);
        return *seite;
    }
    [[nodiscard]] static std::string Meldung()
    {
        const auto& boxen = testenv::Meldungen().boxes;
        return boxen.empty() ? std::string() : boxen.back().text;
    }

    std::filesystem::path m_Ordner;
    std::unique_ptr<CHApp> m_pApp;
};

TEST_F(AtImExSeitenTest, PdakProposesItsFileImportsItAndProposesTheChosenOneNextTime)
{
    const auto datei = m_Ordner / "lfv" / "pdak.txt";
    DateiSchreiben(datei, "LE;Hugo;Victor Hugo;Hans\r\n");
    {
        CImExPropertySheet sheet(1610, nullptr, 0, "AT-PDAK");
        PdakSheetFuellen(sheet);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Export zu UPIS-RAP"));
        EXPECT_EQ(SheetReiter(sheet), QStringList{"Lehrfächerverteilung"});
        auto& seite = AktuelleSeite<CPPPdakImport>(sheet);
        EXPECT_EQ(seite.PfadFeld()->text(), QStringLiteral("PDAK.TXT"));
        EXPECT_EQ(seite.NamensLabel()->text(), QStringLiteral("Importdatei"));
        seite.PfadFeld()->setText(QtText(datei.string()));
        seite.AktionsKnopf().click();
        EXPECT_EQ(sheet.result(), QDialog::Accepted) << Meldung();
    }
    EXPECT_EQ(m_Schule.hugo->m_strLangname, "Victor Hugo");
    EXPECT_EQ(m_Schule.hugo->m_strVorname, "Hans");

    // A file that is gone now: the error is shown and the sheet stays.
    CImExPropertySheet sheet(1610, nullptr, 0, "AT-PDAK");
    PdakSheetFuellen(sheet);
    auto& seite = AktuelleSeite<CPPPdakImport>(sheet);
    EXPECT_EQ(seite.PfadFeld()->text(), QtText(datei.string()));
    std::filesystem::remove(datei);
    EXPECT_NE(seite.Transfer(), 0);
    EXPECT_NE(Meldung().find("Fehler: Import / Export"), std::string::npos) << Meldung();
}

TEST_F(AtImExSeitenTest, JanosImportsAFolderAndRemembersIt)
{
    const auto ordner = m_Ordner / "janos";
    DateiSchreiben(ordner / "horixlehrer.txt", "KR,Krause,Eva\r\n");
    CImExPropertySheet sheet(49548, nullptr, 0, "Janos");
    JanosSheetFuellen(sheet);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Schnittstelle Janos"));
    EXPECT_EQ(SheetReiter(sheet), QStringList{"Importieren von Janos"});
    auto& seite = AktuelleSeite<CPPJanosImport>(sheet);
    EXPECT_EQ(seite.PfadFeld()->text(), QString());
    EXPECT_EQ(seite.NamensLabel()->text(), QStringLiteral("Importverzeichnis"));
    seite.PfadFeld()->setText(QtText(ordner.string() + "/"));
    seite.AktionsKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted) << Meldung();
    // The three files that are missing say so; the teachers are there.
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 3U);
    const auto* kr = dynamic_cast<const CLe*>(Liste('L').FindByName("KR", 0));
    ASSERT_NE(kr, nullptr);
    EXPECT_EQ(kr->m_strVorname, "Eva");
    EXPECT_EQ(m_pApp->GetSettingString("Janos", "Importpath", "", 1), ordner.string() + "/");
}

TEST_F(AtImExSeitenTest, ZeusExportsFromItsSecondPageAndImportsFromItsFirst)
{
    CImExPropertySheet sheet(49657, nullptr, 1, "Zeus");
    ZeusSheetFuellen(sheet);
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Importieren", "Exportieren"}));
    auto& export_ = AktuelleSeite<CExportZeusPropertyPage>(sheet);
    EXPECT_EQ(export_.PfadFeld()->text(), QStringLiteral("HO_ZEUS.TXT"));
    EXPECT_EQ(export_.NamensLabel()->text(), QStringLiteral("Exportdatei"));
    const auto datei = m_Ordner / "zeus.txt";
    export_.PfadFeld()->setText(QtText(datei.string()));
    export_.AktionsKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted) << Meldung();
    EXPECT_EQ(export_.FortschrittText().text(), QStringLiteral("Vertretungen"));
    EXPECT_EQ(CrLfZeilen(DateiText(datei)).front(), "FA;DE;Deutsch;");
    EXPECT_EQ(m_pApp->GetSettingString("Zeus", "Exportpath", "", 1), datei.string());

    DateiSchreiben(datei, "LE;Hugo;Victor Hugo;;;M\r\n");
    CImExPropertySheet zweites(49657, nullptr, 0, "Zeus");
    ZeusSheetFuellen(zweites);
    auto& import = AktuelleSeite<CImportZeusPropertyPage>(zweites);
    EXPECT_EQ(import.PfadFeld()->text(), QStringLiteral("ZEUS_HO.TXT"));
    import.PfadFeld()->setText(QtText(datei.string()));
    import.AktionsKnopf().click();
    EXPECT_EQ(zweites.result(), QDialog::Accepted) << Meldung();
    EXPECT_EQ(import.FortschrittText().text(), QStringLiteral("Lehrer"));
    EXPECT_EQ(m_Schule.hugo->m_strLangname, "Victor Hugo");
    EXPECT_NE(m_Schule.hugo->m_nLeFlagsA & CLe::kMaennlich, 0);
}

}  // namespace
