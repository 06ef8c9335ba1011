// The DIF/ASCII commands as the main frame runs them: the delimiter dialog
// with the command's caption, opening on the stored separator, the pair kept
// after OK, then the file dialog and the transfer.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include "app/difbefehle.h"
#include "app/ui/mainframe.h"
#include "interfaces/diftrennzeichen.h"
#include "interfaces/ui/trennzeichendlg.h"
#include "model/abt.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/zeitraster.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "support/dateidialogantwort.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/untlisteschule.h"
#include "support/vorlagen_testapp.h"

namespace {

class DifBefehlTest : public ::testing::Test {
protected:
    DifBefehlTest() : m_Umfeld("difbefehl", &m_Dialog) {}

    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        ASSERT_NE(m_Umfeld.manager->OnFileNew(), nullptr);
        fixture::Leeren();
        m_Schule = fixture::BaueSchule();
        fixture::NeuesElement('M', "Unter", "Unterstufe");
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        testenv::Meldungen().Clear();
        m_Umfeld.manager->CloseAllDocuments();
        fixture::Leeren();
    }
    // Answers the delimiter dialog once it shows: notes its caption and the
    // button it opened on, then chooses and closes it.
    void TrennzeichenBeantworten(int knopf, const QString& begrenzung, bool ok)
    {
        QTimer::singleShot(0, [this, knopf, begrenzung, ok] {
            auto* dlg = qobject_cast<CTrennzeichenDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            m_strTitel = dlg->windowTitle().toStdString();
            m_nGeoeffnet = -1;
            for (int i = CTrennzeichenDlg::kKomma; i <= CTrennzeichenDlg::kAnderes; ++i) {
                if (dlg->Knopf(i)->isChecked()) m_nGeoeffnet = i;
            }
            dlg->Knopf(knopf)->setChecked(true);
            dlg->Begrenzung()->setText(begrenzung);
            ok ? dlg->accept() : dlg->reject();
        });
    }

    CDateiDialogAntwort m_Dialog;
    CVorlagenTestUmfeld m_Umfeld;
    CFensterModuleGeladen m_AppUi;  // the DIF commands
    CMainFrame m_Frame{*m_Umfeld.app};
    fixture::Schule m_Schule;
    std::string m_strTitel;
    int m_nGeoeffnet = -1;
};

TEST_F(DifBefehlTest, ExportAsksForTheSeparatorKeepsItAndWritesTheFile)
{
    WriteDifTrennzeichen('\t', '"');
    // Cancel in the delimiter dialog: no file dialog, the stored pair stays.
    TrennzeichenBeantworten(CTrennzeichenDlg::kSemikolon, QStringLiteral("'"), false);
    ASSERT_TRUE(m_Frame.OnBefehl(befehl::kDifExportAbteilungen));
    EXPECT_EQ(m_strTitel, "Export DIF-Datei Abteilungen");
    EXPECT_EQ(m_nGeoeffnet, CTrennzeichenDlg::kTab);
    EXPECT_TRUE(m_Dialog.gezeigt.empty());
    EXPECT_EQ(ReadDifTrennzeichen().trenner, '\t');

    m_Dialog.antwort = m_Umfeld.ordner / "KVU007.TXT";
    TrennzeichenBeantworten(CTrennzeichenDlg::kSemikolon, QStringLiteral("'"), true);
    ASSERT_TRUE(m_Frame.OnBefehl(befehl::kDifExportAbteilungen));
    ASSERT_EQ(m_Dialog.gezeigt.size(), 1U);
    EXPECT_EQ(m_Dialog.gezeigt[0].dateiName, "KVU007.TXT");
    EXPECT_EQ(DateiText(*m_Dialog.antwort), "'Unter';'Unterstufe';\r\n");
    EXPECT_EQ(ReadDifTrennzeichen().trenner, ';');
    EXPECT_EQ(ReadDifTrennzeichen().begrenzer, '\'');
}

TEST_F(DifBefehlTest, ImportReadsTheChosenFileWithTheChosenSeparator)
{
    m_Dialog.antwort = m_Umfeld.ordner / "KVU003.TXT";
    DateiSchreiben(*m_Dialog.antwort, "\"1a\";\"Erste Klasse\";\r\n\"9z\";\"Neue Klasse\";\r\n");
    TrennzeichenBeantworten(CTrennzeichenDlg::kSemikolon, QStringLiteral("\""), true);
    ASSERT_TRUE(m_Frame.OnBefehl(befehl::kDifImportKlassen));
    EXPECT_EQ(m_strTitel, "Import DIF-Datei Klassen");
    ASSERT_EQ(m_Dialog.gezeigt.size(), 1U);
    EXPECT_TRUE(m_Dialog.gezeigt[0].oeffnen);
    EXPECT_EQ(m_Schule.k1a->m_strLangname, "Erste Klasse");
    const CElement* neu = TheDaten().GetListe('K')->FindByName("9z", CElListe::kNameStill);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->m_strLangname, "Neue Klasse");
}

TEST_F(DifBefehlTest, AGenericExportShowsItsCaptionAndDefaultFileAndWritesItsLayout)
{
    m_Dialog.antwort = m_Umfeld.ordner / "lehrer.txt";
    TrennzeichenBeantworten(CTrennzeichenDlg::kKomma, QStringLiteral("\""), true);
    ASSERT_TRUE(m_Frame.OnBefehl(befehl::kDifExportLehrer));
    EXPECT_EQ(m_strTitel, "Export DIF-Datei Lehrer");
    ASSERT_EQ(m_Dialog.gezeigt.size(), 1U);
    const CDateiAuswahl& auswahl = m_Dialog.gezeigt[0];
    EXPECT_FALSE(auswahl.oeffnen);
    EXPECT_EQ(auswahl.dateiName, "KVU004.TXT");
    EXPECT_EQ(auswahl.titel, "Export DIF-Datei Lehrer");
    ASSERT_EQ(auswahl.filter.size(), 2U);
    EXPECT_EQ(auswahl.filter[0].muster, "*.TXT");
    EXPECT_EQ(DateiText(*m_Dialog.antwort).rfind("\"Hugo\",", 0), 0U) << DateiText(*m_Dialog.antwort);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(DifBefehlTest, AGenericImportReadsTimeRequestsAndAFailureShowsTheFileError)
{
    m_Dialog.antwort = m_Umfeld.ordner / "KVU016.TXT";
    DateiSchreiben(*m_Dialog.antwort, "\"L\";\"Hugo\";1;2;-3\r\n");
    TrennzeichenBeantworten(CTrennzeichenDlg::kSemikolon, QStringLiteral("\""), true);
    ASSERT_TRUE(m_Frame.OnBefehl(befehl::kDifImportZeitwuensche));
    EXPECT_EQ(m_strTitel, "Import DIF-Datei Zeitwünsche");
    ASSERT_EQ(m_Dialog.gezeigt.size(), 1U);
    EXPECT_TRUE(m_Dialog.gezeigt[0].oeffnen);
    EXPECT_NE(m_Schule.hugo->GetZeitwunsch(TheZeitraster().GetStundenNr(1, 2)), 0);

    m_Dialog.antwort = m_Umfeld.ordner / "fehlt.txt";
    TrennzeichenBeantworten(CTrennzeichenDlg::kSemikolon, QStringLiteral("\""), true);
    ASSERT_TRUE(m_Frame.OnBefehl(befehl::kDifImportLehrer));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    const std::string& text = testenv::Meldungen().boxes[0].text;
    EXPECT_NE(text.find("Fehler: "), std::string::npos) << text;
}

TEST_F(DifBefehlTest, TheTimetableGoesThroughTheGenericLayoutWithCtrlHeld)
{
    // One placed period of Hugo's DE in 1a.
    CUnt& unt = untlisteschule::Neu(1, {m_Schule.k1a}, {m_Schule.hugo}, {m_Schule.de});
    unt.m_nStunden = 1;
    CKoppZeile zeile;
    zeile.m_nLeIndex = 1;
    zeile.m_nFaIndex = 1;
    zeile.m_aKlaIndex = {1};
    unt.m_aKoppZeilen.push_back(zeile);
    unt.ResetStd();
    unt.m_aStd[0].m_nStunde = 2;
    for (const bool strg : {false, true}) {
        m_Dialog.strg = strg;
        m_Dialog.gezeigt.clear();
        m_Dialog.antwort = m_Umfeld.ordner / (strg ? "generisch.txt" : "klassisch.txt");
        TrennzeichenBeantworten(CTrennzeichenDlg::kKomma, QStringLiteral("\""), true);
        ASSERT_TRUE(m_Frame.OnBefehl(befehl::kDifExportStundenplan));
        EXPECT_EQ(m_strTitel, "Export DIF-Datei Stundenplan") << strg;
        ASSERT_EQ(m_Dialog.gezeigt.size(), 1U);
        EXPECT_EQ(m_Dialog.gezeigt[0].dateiName, "KVU001.TXT");
        EXPECT_TRUE(std::filesystem::exists(*m_Dialog.antwort)) << strg;
    }
    // The classic file quotes its texts and names the lesson first; the
    // generic one begins with the classes, unquoted.
    const std::string klassisch = DateiText(m_Umfeld.ordner / "klassisch.txt");
    const std::string generisch = DateiText(m_Umfeld.ordner / "generisch.txt");
    ASSERT_FALSE(generisch.empty());
    EXPECT_NE(klassisch.find('"'), std::string::npos) << klassisch;
    EXPECT_EQ(generisch.find('"'), std::string::npos) << generisch;
}

}  // namespace
