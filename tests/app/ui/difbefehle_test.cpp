// The DIF/ASCII commands as the main frame runs them: the delimiter dialog
// with the command's caption, opening on the stored separator, the pair kept
// after OK, then the file dialog and the transfer.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include "app/ui/mainframe.h"
#include "interfaces/diftrennzeichen.h"
#include "interfaces/ui/trennzeichendlg.h"
#include "model/abt.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "support/dateidialogantwort.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/testenv.h"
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
    ASSERT_TRUE(m_Frame.OnBefehl(30047));
    EXPECT_EQ(m_strTitel, "Export DIF-Datei Abteilungen");
    EXPECT_EQ(m_nGeoeffnet, CTrennzeichenDlg::kTab);
    EXPECT_TRUE(m_Dialog.gezeigt.empty());
    EXPECT_EQ(ReadDifTrennzeichen().trenner, '\t');

    m_Dialog.antwort = m_Umfeld.ordner / "KVU007.TXT";
    TrennzeichenBeantworten(CTrennzeichenDlg::kSemikolon, QStringLiteral("'"), true);
    ASSERT_TRUE(m_Frame.OnBefehl(30047));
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
    ASSERT_TRUE(m_Frame.OnBefehl(30050));
    EXPECT_EQ(m_strTitel, "Import DIF-Datei Klassen");
    ASSERT_EQ(m_Dialog.gezeigt.size(), 1U);
    EXPECT_TRUE(m_Dialog.gezeigt[0].oeffnen);
    EXPECT_EQ(m_Schule.k1a->m_strLangname, "Erste Klasse");
    const CElement* neu = TheDaten().GetListe('K')->FindByName("9z", CElListe::kNameStill);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->m_strLangname, "Neue Klasse");
}

}  // namespace
