// The format transfer's sheet, its pages and its list dialogs, driven as a
// user drives them.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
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
#include "base/progmodus.h"
#include "base/ui/qttext.h"
#include "document/bildschirmsatz.h"
#include "grid/ui/vsflexgrid.h"
#include "interfaces/ui/kvflistendlg.h"
#include "interfaces/ui/kvfseitendlg.h"
#include "model/daten.h"
#include "support/datenschule.h"
#include "support/testenv.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"

namespace {

class KvfSeitenTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        Leer();
        m_Ordner = testenv::FreshDir("kvfui");
        CPlattformAngaben plattform;
        plattform.konfigOrdner = m_Ordner;
        plattform.tempOrdner = m_Ordner;
        m_pApp = std::make_unique<CHApp>(plattform);
        m_pApp->SetupSettingsStores(std::nullopt);
        WieGeladen();
    }
    void TearDown() override
    {
        Leer();
        CProgModus::SetLightModus(false);
        m_pApp.reset();
        DatenDateiTest::TearDown();
    }
    static void Leer()
    {
        TheDaten().m_apStpFenster.clear();
        TheAnsichtenVerw().DeleteAll();
        TheFensterFenGru().m_aSets.clear();
    }
    static CStp& Format(char art, int nummer, const std::string& name)
    {
        CStp& stp = AddStp(std::make_unique<CStp>(art, nummer));
        stp.m_strName = name;
        return stp;
    }
    static void OkDruecken(QDialog& dialog)
    {
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }
    std::string Lesen(const std::string& name) const
    {
        std::ifstream datei(m_Ordner / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path m_Ordner;
    std::unique_ptr<CHApp> m_pApp;
};

TEST_F(KvfSeitenTest, TheSheetShowsOnlyTheFormatImportInLightMode)
{
    for (const bool light : {false, true}) {
        CProgModus::SetLightModus(light);
        CImExPropertySheet sheet("Format Import/Export", nullptr, 0, "Format");
        KvfSheetFuellen(sheet);
        QStringList titel;
        for (int i = 0; i < sheet.Reiter().count(); ++i) titel << sheet.Reiter().tabText(i);
        const QStringList erwartet =
            light ? QStringList{"Stundenplanformat Import"}
                  : QStringList{"Stundenplanformat Import", "Eingabeformat Import", "Stundenplan/Eingabeformat Export", "Fenstergruppen"};
        EXPECT_EQ(titel, erwartet) << light;
    }
}

TEST_F(KvfSeitenTest, ExportingOnlyScreenLayoutsWritesThemWithTheFormatsAndMasksTheyUse)
{
    CStp& kla = Format('K', 1, "Kla1");
    Format('L', 1, "Leh1");
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    CMask0& maske = verw.AppendMask0(verw.CreateMask0('K', FensterTyp("Sd")));
    verw.AppendMask0(verw.CreateMask0('L', FensterTyp("Sd")));
    CScreenSet set;
    set.m_strName = "Arbeit";
    set.m_cModus = 'U';
    set.FindEntry(kla.m_nTyp, 'K', kla.m_strName, true)->m_cArt = 'K';
    set.FindEntry(maske.m_nTyp, 'K', maske.m_strName, true)->m_cArt = 'K';
    TheFensterFenGru().m_aSets.push_back(set);

    CImExPropertySheet sheet("x", nullptr, 2, "Format");
    KvfSheetFuellen(sheet);
    auto* seite = qobject_cast<CKvfExportPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    seite->PfadFeld()->setText(QtText((m_Ordner / "satz.kvf").string()));
    seite->findChild<QCheckBox*>("formate")->setChecked(false);
    seite->findChild<QCheckBox*>("masken")->setChecked(false);
    seite->ExportKnopf().click();

    const std::string bytes = Lesen("satz.kvf");
    EXPECT_NE(bytes.find("0S ,Kla1"), std::string::npos);
    EXPECT_EQ(bytes.find("Leh1"), std::string::npos);
    EXPECT_NE(bytes.find("0T ," + maske.m_strName), std::string::npos);
    EXPECT_EQ(datenschule::ZeilenMit(bytes, "0T").size(), 1U);
    EXPECT_NE(bytes.find("0sU  ,Arbeit"), std::string::npos);
    EXPECT_TRUE(seite->findChild<QCheckBox*>("formate")->isChecked());
    EXPECT_TRUE(seite->findChild<QCheckBox*>("masken")->isChecked());
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(CKvfPfade::Export(), (m_Ordner / "satz.kvf").string());
    EXPECT_EQ(CKvfPfade::StartSeite(), 2);
}

TEST_F(KvfSeitenTest, TheListDialogRefusesOkWithoutARowAndChoosesTheSelectedRows)
{
    CKvfListe liste{{"Kla1", "Klasse", 2, FensterTyp("St"), 'K', nullptr, 0, false},
                    {"Leh1", "Lehrer", 20, FensterTyp("St"), 'L', nullptr, 0, false}};
    CKvfListenAuswahl auswahl(-161301, liste, false);
    CKvfListDlg dialog(auswahl);
    EXPECT_EQ(dialog.windowTitle(), "Stundenplanformate");
    EXPECT_EQ(dialog.Gitter().GetTextMatrix(0, 3), "Element");
    EXPECT_EQ(dialog.Gitter().GetTextMatrix(2, 0), "Leh1");

    testenv::Meldungen().Clear();
    OkDruecken(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("zumindest ein Format"), std::string::npos);

    dialog.Gitter().SetIsSelected(2, true);
    OkDruecken(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(liste[0].m_bGewaehlt);
    EXPECT_TRUE(liste[1].m_bGewaehlt);
}

TEST_F(KvfSeitenTest, TheFormatChoiceStartsOnThePreselectedFormatOrTheFirstRow)
{
    Format('K', 1, "Kla1");
    CStp& leh1 = Format('L', 1, "Leh1");
    CStp& leh10 = Format('L', 10, "Leh10");
    Format('L', 92, "Leh92");

    CFormatAuswahlDlg ohne('L', FensterTyp("St"), nullptr);
    EXPECT_EQ(ohne.windowTitle(), "Lehrer: Stundenplanformate");
    EXPECT_EQ(ohne.Gitter().GetRows(), 3);
    EXPECT_EQ(ohne.Gitter().GetRow(), 1);
    OkDruecken(ohne);
    EXPECT_EQ(ohne.GetFormat(), &leh1);

    CFormatAuswahlDlg mit('L', FensterTyp("St"), &leh10);
    EXPECT_EQ(mit.Gitter().GetRow(), 2);
    emit mit.Gitter().doppelklick();
    EXPECT_EQ(mit.result(), QDialog::Accepted);
    EXPECT_EQ(mit.GetFormat(), &leh10);

    CFormatAuswahlDlg klassenLehrer(1, FensterTyp("St"), nullptr);
    EXPECT_EQ(klassenLehrer.windowTitle(), "Klassen / Lehrer: Stundenplanformate");
    EXPECT_EQ(klassenLehrer.Gitter().GetRows(), 4);
}

TEST_F(KvfSeitenTest, AnImportPageReadsTheChosenFormatsAndStoresItsPath)
{
    Format('K', 1, "Kla1");
    Format('L', 1, "Leh1");
    {
        CKvfExport exportSeite;
        ASSERT_EQ(exportSeite.Ausfuehren(m_Ordner / "f.kvf"), 0);
    }
    Leer();
    CImportStpPropertyPage seite;
    seite.PfadFeld()->setText(QtText((m_Ordner / "f.kvf").string()));
    seite.m_Waehlen = [](CKvfListenAuswahl& auswahl) { return auswahl.Uebernehmen({1}); };
    EXPECT_EQ(seite.Transfer(), 0);
    ASSERT_EQ(GetStpListe().size(), 1U);
    EXPECT_EQ(GetStpListe()[0]->m_strName, "Leh1");
    EXPECT_EQ(CKvfPfade::Import(CKvfFile::kFormate), (m_Ordner / "f.kvf").string());

    // Cancel in the list: 1, nothing read. A file that is no data file: 1.
    seite.m_Waehlen = [](CKvfListenAuswahl&) { return false; };
    EXPECT_EQ(seite.Transfer(), 1);
    EXPECT_EQ(GetStpListe().size(), 1U);
    std::ofstream(m_Ordner / "falsch.kvf") << "Text\r\n";
    seite.PfadFeld()->setText(QtText((m_Ordner / "falsch.kvf").string()));
    EXPECT_EQ(seite.Transfer(), 1);
}

}  // namespace
