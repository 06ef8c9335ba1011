// The windows of the department module, the current-lesson export and the
// substitution import, driven as a user drives them: fields set, buttons
// pressed, the files and the model read back.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "base/happ.h"
#include "base/ui/qttext.h"
#include "calendar/kalender.h"
#include "document/hdoc.h"
#include "interfaces/abtmodul.h"
#include "interfaces/ui/abtexportdlg.h"
#include "interfaces/ui/aktuntseite.h"
#include "interfaces/ui/vtrimportseite.h"
#include "model/abt.h"
#include "model/kla.h"
#include "model/le.h"
#include "substitution/tavero.h"
#include "support/dateitext.h"
#include "support/datenschule.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

class FensterTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        m_Ordner = testenv::FreshDir("abtvtrakt");
        CPlattformAngaben plattform;
        plattform.konfigOrdner = m_Ordner;
        plattform.tempOrdner = m_Ordner;
        m_pApp = std::make_unique<CHApp>(plattform);
        m_pApp->SetupSettingsStores(std::nullopt);
        m_pApp->WriteSettingString("Dateiablage", "abt", m_Ordner.string(), 1);
        // The application's start leaves no school year: the test's again.
        testenv::SetSchuljahr(20240902, 20250630);
        TheKalender().Build();

        auto* nord = static_cast<CAbt*>(datenschule::Neu('M', "Nord"));
        auto* sued = static_cast<CAbt*>(datenschule::Neu('M', "Sued"));
        k5a = static_cast<CKla*>(datenschule::Neu('K', "5a"));
        k5a->SetSPAbteilung("Nord", nord);
        auto* k6a = static_cast<CKla*>(datenschule::Neu('K', "6a"));
        k6a->SetSPAbteilung("Sued", sued);
        hugo = static_cast<CLe*>(datenschule::Neu('L', "Hugo"));
        auto* de = static_cast<CFa*>(datenschule::Neu('F', "DE"));
        CUnt& unt = koppschule::NeuerUnt(3, {{de, {k5a}, hugo}});
        koppschule::Platziere(unt, 0, 1);
        koppschule::NeuerUnt(4, {{de, {k6a}, hugo}});
        WieGeladen();
    }
    void TearDown() override
    {
        TheTavero().DeleteAll();
        TheKalender().DeleteTage();
        m_pApp.reset();
        DatenDateiTest::TearDown();
    }

    std::filesystem::path m_Ordner;
    std::unique_ptr<CHApp> m_pApp;
    CKla* k5a = nullptr;
    CLe* hugo = nullptr;
};

TEST_F(FensterTest, TheDepartmentDialogShowsItsDepartmentAndItsButtonsWalkTheRun)
{
    CHDoc doc;
    // First dialog: its texts, then "Abteilung übergehen" and, on Sued,
    // "Abteilung exportieren".
    static std::vector<std::string> s_Gesehen;
    s_Gesehen.clear();
    AbtExportBefehl(nullptr, [](CAbtExportDlg& dialog) {
        s_Gesehen.push_back(dialog.windowTitle().toStdString());
        s_Gesehen.push_back(dialog.AbteilungsGruppe().title().toStdString());
        s_Gesehen.push_back(dialog.KlassenText().text().toStdString());
        s_Gesehen.push_back(dialog.UnterrichtText().text().toStdString());
        s_Gesehen.push_back(dialog.NamensText().text().toStdString());
        s_Gesehen.push_back(dialog.OkKnopf().text().toStdString());
        EXPECT_TRUE(dialog.LehrerFeld().isHidden());
        dialog.UebergehenKnopf().click();
        s_Gesehen.push_back(dialog.AbteilungsGruppe().title().toStdString());
        dialog.OkKnopf().click();
    });
    EXPECT_EQ(s_Gesehen, (std::vector<std::string>{"Abteilungsstundenplan - Export (verteilen)", "Abteilung: Nord",
                                                   "Klassen: 1", "Unterricht: 1", "Nord.kvn", "Abteilung exportieren",
                                                   "Abteilung: Sued"}));
    EXPECT_FALSE(std::filesystem::exists(m_Ordner / "Nord.kvn"));
    EXPECT_TRUE(std::filesystem::exists(m_Ordner / "Sued.kvn"));
    EXPECT_EQ(doc.IsModified(), false);

    // The import run: "Mit Lehrer-Daten" shows, "Abbrechen" ends it.
    s_Gesehen.clear();
    AbtImportBefehl(nullptr, [](CAbtExportDlg& dialog) {
        s_Gesehen.push_back(dialog.windowTitle().toStdString());
        s_Gesehen.push_back(dialog.LehrerFeld().text().toStdString());
        EXPECT_FALSE(dialog.LehrerFeld().isHidden());
        dialog.AbbrechenKnopf().click();
    });
    EXPECT_EQ(s_Gesehen, (std::vector<std::string>{"Abteilungsstundenplan - Import (sammeln)", "Mit Lehrer-Daten"}));
}

TEST_F(FensterTest, TheCurrentLessonPageExportsWhatItsFieldsSay)
{
    CExportAktUntPropertyPage seite;
    EXPECT_EQ(seite.KlasseJeZeileFeld().text().toStdString(), "Pro Klasse eine &Zeile");
    EXPECT_EQ(seite.AliasFeld().text().toStdString(), "&Alias für Elemente verwenden");
    EXPECT_TRUE(seite.KlasseJeZeileFeld().isChecked());
    EXPECT_EQ(seite.AuswahlGruppe().title().toStdString(), "Lehrer: 1/1");
    EXPECT_EQ(seite.VonFeld().date(), QDate(2024, 9, 2));
    EXPECT_EQ(seite.BisFeld().date(), QDate(2025, 6, 30));

    const std::filesystem::path pfad = m_Ordner / "aktuell.txt";
    seite.PfadFeld()->setText(QtText(pfad.string()));
    seite.BisFeld().setDate(QDate(2024, 9, 6));
    seite.AliasFeld().setChecked(true);
    seite.ExportKnopf().click();
    EXPECT_EQ(DateiText(pfad), "Hugo,2024,9,2,1,DE,5a,,0,,3,,,\r\n");
    // The page's settings are kept for the next run.
    EXPECT_EQ(m_pApp->GetSettingString("AKTUNT", "Exportpath", "", 1), pfad.string());
    EXPECT_EQ(m_pApp->GetSettingInt("AKTUNT", "UseAlias", 0, 1), 1);

    // A from day after the to day: message 18, nothing written.
    testenv::Meldungen().Clear();
    std::filesystem::remove(pfad);
    seite.VonFeld().setDate(QDate(2024, 9, 7));
    seite.ExportKnopf().click();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Datum außerhalb des Schuljahres");
    EXPECT_FALSE(std::filesystem::exists(pfad));
}

TEST_F(FensterTest, TheSubstitutionImportPageRefusesAnotherFileAndKeepsItsChoice)
{
    const std::filesystem::path pfad = m_Ordner / "fremd.kvn";
    std::ofstream(pfad, std::ios::binary) << "Keine Datei\r\n";
    CImportTaveroPropertyPage seite;
    EXPECT_EQ(seite.BehaltenFeld().text().toStdString(), "&Vorhandene Vertretungen beibehalten");
    seite.PfadFeld()->setText(QtText(pfad.string()));
    seite.BehaltenFeld().setChecked(true);
    testenv::Meldungen().Clear();
    seite.AktionsKnopf().click();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Datei falsch - keine kv-Horix-Datei");
    EXPECT_EQ(m_pApp->GetSettingInt("Tavero", "KeepVtr", 0, 1), 1);
    EXPECT_EQ(m_pApp->GetSettingString("Tavero", "Importpath", "", 1), pfad.string());
}

}  // namespace
