// The dialog "E-Stat Eigenschaften" offscreen: its lists and selections
// for a line, the kind text and enabling after the user's choices, OK with
// the change of kind, and the arrows that step through the view's lines.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

#include "base/happ.h"
#include "input/sttafelzeilen.h"
#include "input/sttestatdienst.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/ui/estatsttpropdlg.h"
#include "model/kla.h"
#include "model/sttfach.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/estatkatalog.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

// The curriculum view's part: a row cursor over the lines.
class SttAnsicht final : public ISttEStatAnsicht {
public:
    explicit SttAnsicht(std::vector<CSttFach>& zeilen) : m_Zeilen(zeilen) {}
    void SttNeuFuellen() override { ++gefuellt; }
    CSttFach* SttZeileBewegen(int schritt) override
    {
        const int neu = aktuell + schritt;
        if (neu < 0 || neu >= static_cast<int>(m_Zeilen.size())) return nullptr;
        aktuell = neu;
        return &m_Zeilen[static_cast<std::size_t>(neu)];
    }

    int aktuell = 0;
    int gefuellt = 0;

private:
    std::vector<CSttFach>& m_Zeilen;
};

std::vector<std::string> Texte(const QComboBox& combo)
{
    std::vector<std::string> texte;
    for (int i = 0; i < combo.count(); ++i) texte.push_back(combo.itemText(i).toStdString());
    return texte;
}

class EStatSttPropDlgTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pApp = AnsichtenApp("estatsttpropdlg");
        GetEStatDaten().Reset();
        estatkatalog::Fuellen();
        m_Schule.de->m_strFremdschluessel = "77";
        m_Schule.de->m_strLangname = "Deutsch";
        CKla& kla = *m_Schule.k1b;
        kla.m_nJahrgang = 1;
        kla.m_nKlaFlagsB = static_cast<std::uint8_t>(kla.m_nKlaFlagsB & ~CKla::kJahrgangLeer);
        kla.m_strFremddaten = "DEBAWU  {1{20{";
        m_Zeilen.resize(2);
        m_Zeilen[0].m_strFach = "DE";
        m_Zeilen[1].m_strFach = "MA";
        m_Zeilen[1].m_cStatistik = 'S';
        m_Zeilen[1].m_aStatistik[kSttEStatNummer] = 8;
        m_Zeilen[1].m_aStatistik[kSttEStatViert] = 3;
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        GetEStatDaten().Reset();
        testenv::Meldungen().Clear();
        m_pApp.reset();
        SchulTest::TearDown();
    }

    std::unique_ptr<CHApp> m_pApp;
    std::vector<CSttFach> m_Zeilen;
};

TEST_F(EStatSttPropDlgTest, ListsAndSelectionsOfALine)
{
    SttAnsicht ansicht(m_Zeilen);
    CBwEstatSttPropDlg dialog(&ansicht);
    ASSERT_EQ(dialog.SetZeile(m_Zeilen[0], *m_Schule.k1b), 0);
    dialog.Einrichten();
    EXPECT_EQ(dialog.windowTitle().toStdString(), "E-Stat: DE");
    EXPECT_EQ(dialog.Art().text().toStdString(), "Basisstundentafel-Fach");
    EXPECT_EQ(Texte(dialog.Lehrbereich()), std::vector<std::string>{"Deutsch"});
    EXPECT_EQ(dialog.Lehrbereich().currentText().toStdString(), "Deutsch");
    EXPECT_EQ(Texte(dialog.Kategorie()), (std::vector<std::string>{"Pflicht", "Wahl"}));
    EXPECT_EQ(Texte(dialog.Form()), (std::vector<std::string>{"Klasse", "Kurs"}));
    ASSERT_EQ(dialog.BasisKategorien().count(), 2);
    EXPECT_EQ(dialog.BasisKategorien().item(1)->text().toStdString(), "Wahl  -  Kurs");
    EXPECT_EQ(dialog.BasisKategorien().currentRow(), -1);
    EXPECT_EQ(dialog.BasisFach().count(), 2);
    EXPECT_EQ(dialog.BasisFach().currentData().toLongLong(), 500);
    EXPECT_EQ(dialog.Kategorie().currentText().toStdString(), "Pflicht");
    EXPECT_EQ(dialog.Form().currentText().toStdString(), "Klasse");
    EXPECT_FALSE(dialog.Spezifisch().isChecked());
    EXPECT_FALSE(dialog.Kategorie().isEnabled());
    EXPECT_TRUE(dialog.BasisFach().isEnabled());

    // "Spezifisch" switches the enabled part and the kind text.
    dialog.Spezifisch().setChecked(true);
    EXPECT_EQ(dialog.Art().text().toStdString(), "Klassenstundentafel-spezifisch");
    EXPECT_TRUE(dialog.Kategorie().isEnabled());
    EXPECT_FALSE(dialog.BasisKategorien().isEnabled());
    // A list item makes the kind 'B' again.
    dialog.Spezifisch().setChecked(false);
    dialog.BasisKategorien().setCurrentRow(1);
    EXPECT_EQ(dialog.Art().text().toStdString(), "Basisstundentafel-Unterrichtskategorie");
    EXPECT_EQ(dialog.Eigenschaften().m_nBasisKategorie, 601);
}

TEST_F(EStatSttPropDlgTest, OkWritesTheLineAndTheArrowsStep)
{
    SttAnsicht ansicht(m_Zeilen);
    CBwEstatSttPropDlg dialog(&ansicht);
    ASSERT_EQ(dialog.SetZeile(m_Zeilen[0], *m_Schule.k1b), 0);
    dialog.Einrichten();

    // Down: the first line is saved as shown, the second line comes up.
    dialog.Ab().click();
    EXPECT_EQ(m_Zeilen[0].m_cStatistik, 'F');
    EXPECT_EQ(m_Zeilen[0].m_aStatistik[kSttEStatNummer], 500);
    EXPECT_EQ(ansicht.aktuell, 1);
    EXPECT_EQ(ansicht.gefuellt, 1);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "E-Stat: MA");
    EXPECT_TRUE(dialog.Spezifisch().isChecked());
    EXPECT_EQ(dialog.Kategorie().currentText().toStdString(), "Wahl");
    EXPECT_EQ(dialog.Form().currentText().toStdString(), "Klasse");
    // Beyond the last line nothing moves.
    dialog.Ab().click();
    EXPECT_EQ(ansicht.aktuell, 1);

    // Category and form of a known base category: OK makes it 'B'.
    dialog.Form().setCurrentIndex(dialog.Form().findText("Kurs"));
    testenv::Meldungen().Clear();
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(m_Zeilen[1].m_cStatistik, 'B');
    EXPECT_EQ(m_Zeilen[1].m_aStatistik[kSttEStatNummer], 601);
}

TEST_F(EStatSttPropDlgTest, SpecificWithoutFormIsRefused)
{
    CBwEstatSttPropDlg dialog(nullptr);
    ASSERT_EQ(dialog.SetZeile(m_Zeilen[1], *m_Schule.k1b), 0);
    dialog.Einrichten();
    dialog.Form().setCurrentIndex(-1);
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(m_Zeilen[1].m_aStatistik[kSttEStatNummer], 8);
}

}  // namespace
