// The sheets of NISA-Stabil (befehl::kNiedersachsenStabil), BbS-Planung (befehl::kBbsPlanung), the NRW overtime
// accounting (befehl::kNrwMehrarbeit) and the Bremen statistics (befehl::kBremenAusfallstatistik) driven as a user
// drives them: tabs and labels, the remembered names, the month and the
// range, the run.

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <fstream>

#include "base/pfade.h"
#include "base/ui/qttext.h"
#include "deutschschule.h"
#include "interfaces/germany/ui/monatsexportseiten.h"
#include "interfaces/germany/ui/niedersachsenseiten.h"
#include "support/testenv.h"
#include "support/ui/sheetreiter.h"

namespace {

// The pages remember their files, months and templates in the settings: each
// test starts from settings of its own, so that none sees what another left.
class DeExportSeitenTest : public DeutschSchulTest {
protected:
    void SetUp() override
    {
        DeutschSchulTest::SetUp();
        CPlattformAngaben plattform = CPlattformAngaben::Aktuell();
        plattform.konfigOrdner = testenv::FreshDir("deexportseiten_konfig");
        m_pApp.reset();
        m_pApp = std::make_unique<CHApp>(std::move(plattform));
        m_pApp->SetupSettingsStores(std::nullopt);
    }
};

template <typename Seite>
Seite* AktuelleSeite(CImExPropertySheet& sheet)
{
    return qobject_cast<Seite*>(sheet.Reiter().currentWidget());
}

TEST_F(DeExportSeitenTest, TheNisaSheetImportsAndExportsOverTheSchoolYear)
{
    Unterrichte();
    const auto ordner = testenv::FreshDir("nisa_seite");
    CImExPropertySheet sheet(QStringLiteral("x").toStdString(), nullptr, 1, "NISA-Stabil");
    NisaStabilSheetFuellen(sheet);
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Import von IZN-Stabil", "Export für IZN-Stabil"}));
    auto* export_ = AktuelleSeite<CExportNisaStabilPage>(sheet);
    ASSERT_NE(export_, nullptr);
    EXPECT_EQ(export_->PfadFeld()->text(), QStringLiteral("c:\\EXC"));
    EXPECT_EQ(export_->VonFeld().date(), QDate(2024, 9, 2));
    EXPECT_EQ(export_->BisFeld().date(), QDate(2024, 9, 13));
    EXPECT_EQ(export_->findChild<QLabel*>(QStringLiteral("zeitbereich"))->text(), QStringLiteral("Zeitbereich"));
    export_->PfadFeld()->setText(QtText(ordner.string()));
    export_->AktionsKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_TRUE(std::filesystem::exists(ordner / "LVIMP.TXT"));
}

TEST_F(DeExportSeitenTest, ANisaRangeOutsideTheSchoolYearKeepsTheSheetOpen)
{
    const auto ordner = testenv::FreshDir("nisa_seite_bereich");
    testenv::Meldungen().Clear();
    CImExPropertySheet sheet(std::string("x"), nullptr, 1, "NISA-Stabil");
    NisaStabilSheetFuellen(sheet);
    auto* export_ = AktuelleSeite<CExportNisaStabilPage>(sheet);
    ASSERT_NE(export_, nullptr);
    export_->PfadFeld()->setText(QtText(ordner.string()));
    export_->BisFeld().setDate(QDate(2024, 9, 14));
    export_->AktionsKnopf().click();
    EXPECT_NE(sheet.result(), QDialog::Accepted);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Datum außerhalb des Schuljahres");
}

TEST_F(DeExportSeitenTest, TheBbsSheetWritesTheLessonFile)
{
    Unterrichte();
    const auto ordner = testenv::FreshDir("bbs_seite");
    CImExPropertySheet sheet(std::string("x"), nullptr, 0, "NS_BBSPLAN");
    BbsPlanungSheetFuellen(sheet);
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Export für BbS-Planung"}));
    auto* seite = AktuelleSeite<CExportBbsPlanungPage>(sheet);
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->NamensModus(), 2);
    seite->PfadFeld()->setText(QtText(ordner.string()));
    seite->AktionsKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_TRUE(std::filesystem::exists(ordner / "STD.TXT"));
}

TEST_F(DeExportSeitenTest, TheNrwSheetKeepsItsMonthAndFile)
{
    const auto datei = testenv::FreshDir("nrw_seite") / "mehrarbeit.txt";
    {
        CImExPropertySheet sheet(std::string("x"), nullptr, 0, "NRW_Mehrarbeit");
        NrwMehrarbeitSheetFuellen(sheet);
        EXPECT_EQ(SheetReiter(sheet), (QStringList{"Änderungsmitteilung LBV"}));
        auto* seite = AktuelleSeite<CExportNRWMehrarbeitPropertyPage>(sheet);
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(seite->PfadFeld()->text(), QStringLiteral("kvpnrw.txt"));
        EXPECT_EQ(seite->MonatsFeld().value(), 1);
        EXPECT_EQ(seite->MonatsFeld().minimum(), 1);
        EXPECT_EQ(seite->MonatsFeld().maximum(), 12);
        EXPECT_EQ(seite->findChild<QLabel*>(QStringLiteral("monatLabel"))->text(), QStringLiteral("Monat"));
        seite->PfadFeld()->setText(QtText(datei.string()));
        seite->MonatsFeld().setValue(12);
        seite->AktionsKnopf().click();
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(Lesen(datei).starts_with("Langname,Vorname,"));
    CImExPropertySheet wieder(std::string("x"), nullptr, 0, "NRW_Mehrarbeit");
    NrwMehrarbeitSheetFuellen(wieder);
    auto* seite = AktuelleSeite<CExportNRWMehrarbeitPropertyPage>(wieder);
    EXPECT_EQ(seite->MonatsFeld().value(), 12);
    EXPECT_EQ(seite->PfadFeld()->text(), QtText(datei.string()));
}

TEST_F(DeExportSeitenTest, TheBremenSheetChoosesMonthAndTemplate)
{
    testenv::Meldungen().Clear();
    CImExPropertySheet sheet(std::string("x"), nullptr, 0, "Bremen");
    BremenSheetFuellen(sheet);
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Ausfallstatistik"}));
    auto* seite = AktuelleSeite<CExportBremenPropertyPage>(sheet);
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->NamensModus(), 2);
    EXPECT_TRUE(seite->VorlagenFeld().text().endsWith(QStringLiteral("bremen_stat_vorlage.xlsx")));
    EXPECT_EQ(seite->findChild<QLabel*>(QStringLiteral("vorlageLabel"))->text(), QStringLiteral("Excelvorlage"));
    EXPECT_EQ(seite->findChild<QPushButton*>(QStringLiteral("vorlageDurchsuchen"))->text(), QStringLiteral("&Durchsuchen"));
    std::string angeboten;
    seite->m_VorlageWaehlen = [&angeboten](const std::string& bisher) {
        angeboten = bisher;
        return std::string();
    };
    seite->findChild<QPushButton*>(QStringLiteral("vorlageDurchsuchen"))->click();
    EXPECT_TRUE(angeboten.ends_with("bremen_stat_vorlage.xlsx"));
    EXPECT_TRUE(seite->VorlagenFeld().text().endsWith(QStringLiteral("bremen_stat_vorlage.xlsx")));
    seite->m_VorlageWaehlen = [](const std::string&) { return std::string(); };
    seite->VorlagenFeld().clear();
    seite->PfadFeld()->setText(QtText(testenv::FreshDir("bremen_seite").string()));
    seite->MonatsFeld().setValue(5);
    seite->AktionsKnopf().click();
    EXPECT_NE(sheet.result(), QDialog::Accepted);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Bitte geben Sie an, welche Exceldatei die Statistikvorlage enthält.");
    EXPECT_EQ(m_pApp->GetSettingInt("Bremen", "Monat", 0, 1), 5);
}

TEST_F(DeExportSeitenTest, TheBremenSheetShowsTheWrittenWorkbook)
{
    m_pApp->WriteSettingString("Bremen", "Dll", "BremenProtokoll.dll", 1);
    const auto ordner = testenv::FreshDir("bremen_seite_lauf");
    const auto vorlage = ordner / "vorlage.xlsx";
    std::ofstream(vorlage) << "vorlage";
    CImExPropertySheet sheet(std::string("x"), nullptr, 0, "Bremen");
    BremenSheetFuellen(sheet);
    auto* seite = AktuelleSeite<CExportBremenPropertyPage>(sheet);
    ASSERT_NE(seite, nullptr);
    std::string gezeigt;
    seite->m_MappeZeigen = [&gezeigt](const std::string& mappe) { gezeigt = mappe; };
    seite->m_ProgrammOrdner = HORIX_BREMEN_PROTOKOLL;
    seite->m_VorlageWaehlen = [&vorlage](const std::string&) { return vorlage.string(); };
    seite->findChild<QPushButton*>(QStringLiteral("vorlageDurchsuchen"))->click();
    EXPECT_EQ(seite->VorlagenFeld().text(), QtText(vorlage.string()));
    seite->PfadFeld()->setText(QtText(ordner.string()));
    seite->MonatsFeld().setValue(9);
    seite->AktionsKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(gezeigt, (ordner / "1234-09.xlsx").string());
    EXPECT_TRUE(std::filesystem::exists(ordner / "1234-09.xlsx.log"));
}

}  // namespace
