// The E-Stat sheet (command befehl::kEStat) offscreen: its four pages with their
// remembered files (under keys with the school number), the start page,
// the debug button of the correction page, an import that fails and the
// export of the statistics package of a small school from its page.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <filesystem>
#include <memory>
#include <string>

#include "base/happ.h"
#include "base/inidatei.h"
#include "base/ui/qttext.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatdiag.h"
#include "interfaces/estat/ui/estatseiten.h"
#include "model/daten.h"
#include "model/klammerfeld.h"
#include "model/le.h"
#include "planning/diagitem.h"
#include "support/anwendung_testplattform.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/ui/sheetreiter.h"

namespace fs = std::filesystem;

namespace {

class EStatSeitenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::Meldungen().Clear();
        m_App.WriteSettingString("BW-EStat", "datapath", m_Daten.string(), 1);
        fs::create_directories(m_Daten);
        GetEStatDaten().Reset();
        GetEStatDaten().m_nGeladen = kEStatAlleEinzeln | kEStatBsstBldg | kEStatBildungsgang | kEStatJgstufe |
                                     kEStatUkategorie | kEStatUfach;
        m_Vorher = SetEStatDiagOeffner([this](std::unique_ptr<CDiagItemList>& liste, bool export_) {
            m_nDiag = export_ ? static_cast<int>(liste->size()) : -2;
            liste.reset();
        });
    }
    void TearDown() override
    {
        SetEStatDiagOeffner(m_Vorher);
        GetEStatDaten().Reset();
        TheDaten().m_strSchulNummer.clear();
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }

    template <class Seite>
    static Seite& SeiteAus(CImExPropertySheet& sheet, int index)
    {
        auto* seite = qobject_cast<Seite*>(sheet.Reiter().widget(index));
        EXPECT_NE(seite, nullptr);
        return *seite;
    }

    fs::path m_Basis = testenv::FreshDir("estatseiten");
    fs::path m_Daten = m_Basis / "estat";
    CHApp m_App{AnwendungTestPlattform(m_Basis / "app")};
    EStatDiagOeffner m_Vorher;
    int m_nDiag = -1;
};

}  // namespace

TEST_F(EStatSeitenTest, FourPagesShowTheirRememberedFilesAndTheStartPage)
{
    TheDaten().m_strSchulNummer = "04711";
    m_App.WriteSettingString("BW-EStat", "Importpath04711", "/daten/werte.ese", 1);
    m_App.WriteSettingString("BW-EStat", "Importpath", "/falsch.ese", 1);
    m_App.WriteSettingString("BW-EStat", "Exportpath04711", "/daten/aus", 1);
    m_App.WriteSettingString("BW-EStat", "ImportStudpath04711", "/daten/svsw.xml", 1);
    m_App.WriteSettingInt("BW-EStat", "FachFilter", 1, 1);
    m_App.WriteSettingInt("PropSheet", "BW-EStat", 2, 1);

    CImExPropertySheet sheet(49600, nullptr, CImExPropertySheet::StartSeite("BW-EStat"), "BW-EStat");
    EStatSheetFuellen(sheet);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Schnittstelle E-Stat"));
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Importieren von E-Stat", "Exportieren für E-Stat",
                                               "Korrekturdatenimport", "Import SVSW"}));
    EXPECT_EQ(sheet.Reiter().currentIndex(), 2);

    auto& werte = SeiteAus<CEStatWertepaketPage>(sheet, 0);
    EXPECT_EQ(werte.PfadFeld()->text(), QStringLiteral("/daten/werte.ese"));
    EXPECT_FALSE(werte.StundentafelnBox().isChecked());
    EXPECT_FALSE(werte.BefaehigungenBox().isChecked());
    EXPECT_TRUE(werte.FachFilterBox().isChecked());
    EXPECT_EQ(werte.FachFilterBox().text(), QStringLiteral("Nur Fächer für den eingetragenen Schulzweig importieren"));
    EXPECT_EQ(werte.AktionsKnopf().text(), QStringLiteral("&Importieren"));

    auto& export_ = SeiteAus<CEStatExportPage>(sheet, 1);
    EXPECT_EQ(export_.PfadFeld()->text(), QStringLiteral("/daten/aus"));
    EXPECT_EQ(export_.PfadFeld()->objectName(), QStringLiteral("ordner"));
    EXPECT_TRUE(export_.StudentenBox().isChecked());
    EXPECT_TRUE(export_.FortschrittText().text().isEmpty());

    auto& korrektur = SeiteAus<CEStatKorrekturPage>(sheet, 2);
    EXPECT_EQ(korrektur.PfadFeld()->text(), QStringLiteral("svn_*.zip"));
    EXPECT_TRUE(korrektur.LoeschenKnopf().isHidden());

    auto& schueler = SeiteAus<CEStatSchuelerPage>(sheet, 3);
    EXPECT_EQ(schueler.PfadFeld()->text(), QStringLiteral("/daten/svsw.xml"));

    sheet.Reiter().setCurrentIndex(1);
    sheet.SchliessenKnopf().click();
    EXPECT_EQ(m_App.GetSettingInt("PropSheet", "BW-EStat", 0, 1), 1);
}

TEST_F(EStatSeitenTest, DebugButtonDeletesThePermanentIdsOfTheTeachers)
{
    m_App.WriteSettingInt("BW-EStat", "debug", 1, 1);
    SetKlammerFeld(m_Schule.hugo->m_strFremddaten, 9, "1");
    m_Schule.hugo->m_strFremdschluessel = "4711";
    CEStatKorrekturPage seite;
    EXPECT_FALSE(seite.LoeschenKnopf().isHidden());
    EXPECT_EQ(seite.LoeschenKnopf().text(), QStringLiteral("Permanente IDs löschen"));
    seite.LoeschenKnopf().click();
    EXPECT_EQ(m_Schule.hugo->m_strFremdschluessel, "");
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(EStatSeitenTest, ImportOfAFileThatIsNoXmlKeepsTheSheetOpen)
{
    DateiSchreiben(m_Basis / "kaputt.xml", "<data>");
    CImExPropertySheet sheet(49600, nullptr, 0, "BW-EStat");
    EStatSheetFuellen(sheet);
    auto& werte = SeiteAus<CEStatWertepaketPage>(sheet, 0);
    werte.PfadFeld()->setText(QtText((m_Basis / "kaputt.xml").string()));
    werte.AktionsKnopf().click();
    EXPECT_NE(sheet.result(), QDialog::Accepted);
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("kaputt.xml"), std::string::npos);
    EXPECT_FALSE(fs::exists(m_Daten / "estat.log"));
}

TEST_F(EStatSeitenTest, ExportPageWritesThePackageOfTheSchoolAndClosesTheSheet)
{
    CIniDatei(m_Daten / "estat.ini").WriteString("Schule", "DST_DIENSTSTELLE_ID", "1234");
    const fs::path aus = m_Basis / "aus";
    fs::create_directories(aus);
    CImExPropertySheet sheet(49600, nullptr, 1, "BW-EStat");
    EStatSheetFuellen(sheet);
    auto& seite = SeiteAus<CEStatExportPage>(sheet, 1);
    seite.PfadFeld()->setText(QtText(aus.string()));
    seite.StudentenBox().setChecked(false);
    seite.ExportKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);

    std::string paket;
    for (const auto& eintrag : fs::directory_iterator(aus)) {
        if (eintrag.path().extension() == ".xml") paket = eintrag.path().stem().string();
    }
    ASSERT_TRUE(paket.starts_with("svn_svsw_00001234_")) << paket;
    EXPECT_TRUE(fs::exists(aus / (paket + ".esi")));
    EXPECT_TRUE(fs::exists(m_Daten / (paket + ".esi")));
    const std::string text = DateiText(aus / (paket + ".xml"));
    EXPECT_NE(text.find("<table name=\"SVN_KLASSE\""), std::string::npos);
    EXPECT_NE(text.find("1a"), std::string::npos);
    EXPECT_GT(m_nDiag, 0);
    EXPECT_EQ(seite.FortschrittText().text(), QStringLiteral("Diagnose aufbauen"));
    EXPECT_EQ(m_App.GetSettingString("BW-EStat", "Exportpath", "", 1), aus.string());
}
