#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "base/progmodus.h"
#include "model/minuteneinstellungen.h"
#include "support/fixture.h"
#include "support/untansichten.h"
#include "support/testenv.h"
#include "timetable/stp.h"
#include "timetable/ui/druckdetailsdlg.h"
#include "timetable/ui/statistikdetailsdlg.h"
#include "timetable/ui/uebersichtdetailsdlg.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"

namespace {

template <class T>
T* SdtControl(const QWidget& dialog, int id)
{
    return dialog.findChild<T*>(QString::number(id));
}

// Chooses the combo's item of that value as the user does.
void SdtWaehle(QComboBox& combo, int wert)
{
    const int index = combo.findData(wert);
    ASSERT_GE(index, 0) << wert;
    combo.setCurrentIndex(index);
    emit combo.activated(index);
}

class StpDetailsDlgTest : public SchulTest {
protected:
    void TearDown() override
    {
        CProgModus::SetLightModus(false);
        TheMinutenEinstellungen().m_bMinutenModus = false;
        TheAnsichtenVerw().DeleteAll();
        SchulTest::TearDown();
    }
};

TEST_F(StpDetailsDlgTest, SinglePlanOfARoomLosesItsLessonListEvenOnCancel)
{
    CStp stp('R', 10);
    stp.m_nUntListenLage = 5;
    CDruckDetailsDlg dlg;
    dlg.m_pStp = &stp;
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Druck - Details");
    for (const int id : {CDruckDetailsDlg::kIdUntLage, 10624, 10622, CDruckDetailsDlg::kIdAnsicht, 10630}) {
        EXPECT_TRUE(SdtControl<QWidget>(dlg, id)->isHidden()) << id;
    }
    dlg.reject();
    EXPECT_EQ(stp.m_nUntListenLage, 0);
}

TEST_F(StpDetailsDlgTest, PositionsExcludeEachOtherAndTheOtherListIsRefilled)
{
    untansichten::Neu('K', "U-Kla-1");
    untansichten::Neu('K', "U-Kla-2");
    CStp stp('K', 10);
    stp.m_nLegendenLage = 1;
    stp.m_nUntListenLage = 6;
    CDruckDetailsDlg dlg;
    dlg.m_pStp = &stp;
    dlg.show();
    QComboBox* unterricht = dlg.Combo(StpLage::kUnterricht);
    EXPECT_EQ(unterricht->currentData().toInt(), 6);
    EXPECT_EQ(SdtControl<QPushButton>(dlg, CDruckDetailsDlg::kIdAnsicht)->text(), "U-Kla-1");

    SdtWaehle(*dlg.Combo(StpLage::kLegende), 2);
    EXPECT_EQ(stp.m_nLegendenLage, 2);
    EXPECT_EQ(stp.m_nUntListenLage, 4);
    EXPECT_EQ(unterricht->currentData().toInt(), 4);
    EXPECT_EQ(unterricht->currentText(), "Unter Stundenplan (C)");
    dlg.reject();
    // Written at once: Cancel keeps it.
    EXPECT_EQ(stp.m_nUntListenLage, 4);
}

TEST_F(StpDetailsDlgTest, OkClampsPlanCountsAndTakesChecksAndKind)
{
    CStp stp('L', 10);
    stp.m_nVonTag = 1000;
    stp.m_nBisTag = 1020;
    CDruckDetailsDlg dlg;
    dlg.m_pStp = &stp;
    dlg.show();
    SdtControl<QLineEdit>(dlg, CDruckDetailsDlg::kIdNebeneinander)->setText("0");
    SdtControl<QLineEdit>(dlg, CDruckDetailsDlg::kIdUntereinander)->setText("12");
    SdtControl<QCheckBox>(dlg, CDruckDetailsDlg::kIdAlias)->setChecked(false);
    SdtControl<QCheckBox>(dlg, CDruckDetailsDlg::kIdWoche)->setChecked(true);
    dlg.Combo(StpLage::kKuerzelArt)->setCurrentIndex(dlg.Combo(StpLage::kKuerzelArt)->findData(3));
    SdtControl<QPushButton>(dlg, 1)->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(stp.m_nPlaeneNebeneinander, 1);
    EXPECT_EQ(stp.m_nPlaeneUntereinander, 10);
    EXPECT_EQ(stp.m_nPlaeneProSeite, 10);
    EXPECT_TRUE(stp.HatFlag(CStp::kOhneAlias));
    EXPECT_TRUE(stp.HatFlag(CStp::kWochenModus));
    EXPECT_EQ(stp.m_nKuerzelArt, 3);
}

TEST_F(StpDetailsDlgTest, ShortRangeClearsTheWeekChecksAndLightModeHidesAliasAndView)
{
    CProgModus::SetLightModus(true);
    CStp stp('K', 1);
    stp.m_nVonTag = 1000;
    stp.m_nBisTag = 1006;
    stp.SetFlag(CStp::kWochenModus, true);
    stp.SetFlag(CStp::kNeueSeiteJeElement, true);
    CDruckDetailsDlg dlg;
    dlg.m_pStp = &stp;
    dlg.show();
    auto* woche = SdtControl<QCheckBox>(dlg, CDruckDetailsDlg::kIdWoche);
    EXPECT_FALSE(woche->isEnabled());
    EXPECT_FALSE(woche->isChecked());
    EXPECT_FALSE(SdtControl<QCheckBox>(dlg, CDruckDetailsDlg::kIdNeueSeite)->isEnabled());
    for (const int id : {CDruckDetailsDlg::kIdAlias, 10622, CDruckDetailsDlg::kIdAnsicht}) {
        EXPECT_TRUE(SdtControl<QWidget>(dlg, id)->isHidden()) << id;
    }
    SdtControl<QPushButton>(dlg, 1)->click();
    EXPECT_FALSE(stp.HatFlag(CStp::kWochenModus));
    EXPECT_FALSE(stp.HatFlag(CStp::kNeueSeiteJeElement));
}

TEST_F(StpDetailsDlgTest, LessonViewButtonChoosesAView)
{
    untansichten::Neu('K', "U-Kla-1");
    untansichten::Neu('K', "U-Kla-2");
    CStp stp('K', 10);
    stp.m_strUntAnsicht = "U-Kla-1";
    CDruckDetailsDlg dlg;
    dlg.m_pStp = &stp;
    dlg.show();
    QTimer::singleShot(0, [] {
        auto* wahl = qobject_cast<CUntAnsichtWahlDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(wahl, nullptr);
        EXPECT_EQ(wahl->windowTitle(), "Unterricht");
        EXPECT_EQ(wahl->Liste()->currentRow(), 0);
        wahl->Liste()->setCurrentRow(1);
        wahl->accept();
    });
    SdtControl<QPushButton>(dlg, CDruckDetailsDlg::kIdAnsicht)->click();
    EXPECT_EQ(stp.m_strUntAnsicht, "U-Kla-2");
    EXPECT_EQ(SdtControl<QPushButton>(dlg, CDruckDetailsDlg::kIdAnsicht)->text(), "U-Kla-2");
}

TEST_F(StpDetailsDlgTest, OverviewInMinuteModeEditsWeekdaysPerSheet)
{
    TheMinutenEinstellungen().m_bMinutenModus = true;
    CStp stp('K', 20);
    stp.m_nTageProSeite = 3;
    stp.m_nSpaltenUebersicht = 40;
    stp.m_nNachSpalten = 9;
    CUebersichtDetailsDlg dlg;
    dlg.m_pStp = &stp;
    dlg.show();
    EXPECT_EQ(dlg.Label(10227)->text(), "Übersicht (Format 20)");
    EXPECT_EQ(dlg.Label(10233)->text(), "Anzahl Wochentage pro Blatt");
    EXPECT_EQ(dlg.Edit(CUebersichtDetailsDlg::kIdSpalten)->text(), "3");
    EXPECT_TRUE(dlg.Edit(CUebersichtDetailsDlg::kIdNachSpalten)->isHidden());
    EXPECT_FALSE(SdtControl<QCheckBox>(dlg, CUebersichtDetailsDlg::kIdTageswechsel)->isHidden());
    dlg.Edit(CUebersichtDetailsDlg::kIdSpalten)->setText("0");
    dlg.Edit(CUebersichtDetailsDlg::kIdNachZeilen)->setText("4");
    SdtControl<QPushButton>(dlg, 1)->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(stp.m_nTageProSeite, 1);
    EXPECT_EQ(stp.m_nSpaltenUebersicht, 40);
    EXPECT_EQ(stp.m_nNachZeilen, 4);
    EXPECT_EQ(stp.m_nNachSpalten, 9);
}

TEST_F(StpDetailsDlgTest, OverviewRefusesAnIntermediateHeadingOutside0To999)
{
    testenv::Meldungen().Clear();
    CStp stp('K', 30);
    stp.m_nZeilenUebersicht = 5;
    CUebersichtDetailsDlg dlg;
    dlg.m_pStp = &stp;
    dlg.show();
    EXPECT_TRUE(SdtControl<QCheckBox>(dlg, CUebersichtDetailsDlg::kIdTageswechsel)->isHidden());
    dlg.Edit(CUebersichtDetailsDlg::kIdZeilen)->setText("1");
    dlg.Edit(CUebersichtDetailsDlg::kIdNachZeilen)->setText("1000");
    SdtControl<QPushButton>(dlg, 1)->click();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(stp.m_nZeilenUebersicht, 5);
    dlg.Edit(CUebersichtDetailsDlg::kIdNachZeilen)->setText("999");
    SdtControl<QPushButton>(dlg, 1)->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(stp.m_nNachZeilen, 999);
    EXPECT_EQ(stp.m_nZeilenUebersicht, 2);
}

TEST_F(StpDetailsDlgTest, ReportListDetailsByFormat)
{
    CStp f94('K', 94);
    f94.m_nZeilenKopfStil = 2;
    CStatistikDetailsDlg dlg;
    dlg.m_pStp = &f94;
    dlg.show();
    EXPECT_TRUE(dlg.Stil(2)->isChecked());
    EXPECT_EQ(dlg.Label(10238)->text(), "Fach-Stunden-Liste (Format 94)");
    EXPECT_EQ(dlg.Label(10239)->text(), "Anzahl Pläne pro Seite");
    dlg.Zahl()->setText("45");
    dlg.Plaene()->setText("7");
    dlg.Stil(3)->setChecked(true);
    dlg.Jahr()->setChecked(true);
    SdtControl<QPushButton>(dlg, 1)->click();
    EXPECT_EQ(f94.m_nZeitenProZeile, 30);
    EXPECT_EQ(f94.m_nPlaeneProSeite94, 7);
    EXPECT_EQ(f94.m_nZeilenKopfStil, 3);
    EXPECT_TRUE(f94.HatFlag(CStp::kJahr94));

    CStp f92('K', 92);
    CStatistikDetailsDlg freie;
    freie.m_pStp = &f92;
    freie.show();
    EXPECT_TRUE(freie.Jahr()->isHidden());
    EXPECT_TRUE(freie.Plaene()->isHidden());
    EXPECT_TRUE(SdtControl<QGroupBox>(freie, CStatistikDetailsDlg::kIdStilGruppe)->isHidden());
    EXPECT_EQ(freie.Label(10638)->text(), "Anzahl Kurznamen in einer Zeile");

    CStp f91('K', 91);
    f91.m_nZeilenKopfStil = 7;
    CStatistikDetailsDlg belegung;
    belegung.m_pStp = &f91;
    belegung.show();
    EXPECT_TRUE(belegung.Stil(1)->isChecked());
    EXPECT_TRUE(belegung.Zahl()->isHidden());
    EXPECT_EQ(belegung.Jahr()->text(), "Mit Jahresübersicht");
}

}  // namespace
