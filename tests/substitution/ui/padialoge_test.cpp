// The weighting and optimisation dialogs of the break supervision, driven
// like a user: the controls show the model's settings, OK or "Übernahme"
// hands the edited values over, a refused database action keeps them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "grid/ui/elementcombos.h"
#include "model/vtreinstellungen.h"
#include "substitution/padaten.h"
#include "substitution/padbverweigert.h"
#include "substitution/paplan.h"
#include "substitution/ui/pagewichtungdlg.h"
#include "substitution/ui/paoptimierungdlg.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

class PaDialogeTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        ThePaDaten().Reset();
    }
    void TearDown() override
    {
        TheVtrEinstellungen().m_aZiffern = {};
        ThePaDaten().Reset();
        ThePaPlan().m_pAktGang = nullptr;
        SchulTest::TearDown();
    }
};

TEST_F(PaDialogeTest, WeightingShowsTheSettingsAndTakesTheSliders)
{
    CPaDaten& daten = ThePaDaten();
    daten.m_Gewichte.SetGewicht(CPaGewichte::kHohlNach, 2);
    CPaGewichtungDlg dialog(daten);
    dialog.show();
    EXPECT_EQ(dialog.m_apRegler[CPaGewichte::kHohlNach]->value(), 2);
    EXPECT_EQ(dialog.m_apRegler[CPaGewichte::kUnterricht]->value(), 5);
    EXPECT_EQ(dialog.m_apRegler[CPaGewichte::kUnterricht]->maximum(), 9);
    EXPECT_EQ(dialog.m_pMaxProTag->text(), "1");
    EXPECT_EQ(dialog.m_pUebernahme->text(), QString::fromUtf8("Übernahme"));
    bool beschriftet = false;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        beschriftet |= label->text() == QString::fromUtf8("Hohlstunde NACH der Aufsicht");
    EXPECT_TRUE(beschriftet);

    dialog.m_apRegler[CPaGewichte::kFolge]->setValue(9);
    dialog.m_apRegler[CPaGewichte::kMinuten]->setValue(0);
    dialog.m_pMaxProTag->setText("3");
    dialog.m_pUebernahme->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(daten.m_Gewichte.Gewicht(CPaGewichte::kFolge), 9);
    EXPECT_EQ(daten.m_Gewichte.Gewicht(CPaGewichte::kMinuten), 0);
    EXPECT_EQ(daten.m_Gewichte.Gewicht(CPaGewichte::kHohlNach), 2);
    EXPECT_EQ(daten.m_Gewichte.m_nMaxProTag, 3);
}

TEST_F(PaDialogeTest, WeightingCancelOrARefusedActionKeepsTheSettings)
{
    CPaDaten& daten = ThePaDaten();
    {
        CPaGewichtungDlg dialog(daten);
        dialog.show();
        dialog.m_apRegler[CPaGewichte::kGang]->setValue(0);
        dialog.m_pAbbrechen->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(daten.m_Gewichte.Gewicht(CPaGewichte::kGang), 5);
    PaDbVerweigert db;
    db.aktionErlaubt = false;
    CPaGewichtungDlg dialog(daten);
    dialog.show();
    dialog.m_apRegler[CPaGewichte::kGang]->setValue(0);
    dialog.m_pUebernahme->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(daten.m_Gewichte.Gewicht(CPaGewichte::kGang), 5);
}

TEST_F(PaDialogeTest, OptimisationDialogHandsOverBoundsCorridorAndCheck)
{
    CPaDaten& daten = ThePaDaten();
    struct Fall {
        const char* von;
        const char* bis;
        int erwVon;
        int erwBis;
    };
    // An empty "bis" is no upper bound; only a bound below "von" means
    // every break (periods + 1).
    for (const Fall& f : {Fall{"2", "", 2, 0}, Fall{"3", "2", 0, 7}, Fall{"", "", 0, 0}, Fall{"1", "4", 1, 4}}) {
        CPaOptimierungDlg dialog(daten);
        dialog.show();
        dialog.m_pVon->setText(f.von);
        dialog.m_pBis->setText(f.bis);
        dialog.m_pKuerzeste->setText("10");
        dialog.m_pOk->click();
        EXPECT_EQ(daten.m_nVonPause, f.erwVon) << f.von << "-" << f.bis;
        EXPECT_EQ(daten.m_nBisPause, f.erwBis) << f.von << "-" << f.bis;
        EXPECT_EQ(daten.m_nKuerzeste, 10);
    }

    CPaOptimierungDlg dialog(daten);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Optimierung");
    EXPECT_EQ(dialog.m_pGang->GetElement(), nullptr);
    // The user picks the corridor's line.
    int zeile = -1;
    for (int i = 0; i < dialog.m_pGang->count(); ++i)
        if (dialog.m_pGang->itemText(i).startsWith("Aula")) zeile = i;
    ASSERT_GE(zeile, 0);
    dialog.m_pGang->setCurrentIndex(zeile);
    emit dialog.m_pGang->activated(zeile);
    dialog.m_pPruefen->setChecked(true);
    dialog.m_pOk->click();
    EXPECT_EQ(daten.m_pGangFilter, m_Schule.aula);
    EXPECT_EQ(ThePaPlan().m_pAktGang, m_Schule.aula);
    EXPECT_TRUE(daten.m_bPruefen);
}

}  // namespace
