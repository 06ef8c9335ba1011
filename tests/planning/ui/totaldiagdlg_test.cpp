// The total diagnosis's dialog: headings and rows, a click on a period
// column makes that worst period current, the spin stays in the school
// year and the kind combo switches to teachers.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QToolButton>

#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "optimiser/slotbewertung.h"
#include "planning/totaldiag.h"
#include "planning/diagfenster.h"
#include "planning/ui/totaldiagdlg.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/ui/gittersicht.h"

namespace {

class TotalDiagDlgTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20230901, 20240731);
        CBewertung& bewertung = TheBewertung();
        bewertung.Dimensionieren();
        bewertung.Zeile()[3].m_nWert = 300;
        bewertung.Zeile()[4].m_nWert = 200;
        CTotalDiag& d = TheTotalDiag();
        d.Close();
        d.SelectElement(*m_Schule.k1a);
        for (const int stunde : {4, 3}) {
            d.m_nBeobachtet = stunde;
            d.RecordPeriodPoints();
        }
    }
    void TearDown() override
    {
        TheTotalDiag().Close();
        TheTotalDiag().m_cArt = 'K';
        TheBewertung().Zuruecksetzen();
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }
};

TEST_F(TotalDiagDlgTest, RowsHeadingsAndAClickOnTheSecondWorstPeriod)
{
    CTotalDiagDlg dlg;
    dlg.Init();  // without a loaded file nothing is recomputed
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Totaldiagnose"));
    CVSFlexGridEx& grid = dlg.Grid();
    ASSERT_EQ(grid.GetRows(), 3);
    EXPECT_EQ(grid.GetTextMatrix(0, 3), "Die 3 schlechtesten Stunden");
    EXPECT_EQ(grid.GetTextMatrix(1, 9), "Grund");
    EXPECT_EQ(grid.GetTextMatrix(2, 0), "1a");
    EXPECT_EQ(grid.GetTextMatrix(2, 1), "500");
    EXPECT_EQ(grid.GetTextMatrix(2, 4), "300");
    EXPECT_EQ(grid.GetTextMatrix(2, 6), "200");
    dlg.OnCellChange(2, 6);
    EXPECT_EQ(TheDaten().m_nAktStunde, 4);
    EXPECT_EQ(TheDaten().GetAktElement('K'), m_Schule.k1a);
    dlg.OnCellChange(1, 6);  // a heading row does nothing
    EXPECT_EQ(TheDaten().m_nAktStunde, 4);
    dlg.OnCellChange(2, 2);
    EXPECT_EQ(TheDaten().m_nAktStunde, 3);
    // after the entries went a click on the old row does nothing
    TheTotalDiag().Close();
    TheDaten().m_nAktStunde = 0;
    dlg.OnCellChange(2, 6);
    EXPECT_EQ(TheDaten().m_nAktStunde, 0);
}

TEST_F(TotalDiagDlgTest, TheHeadingsStayWhenTheDiagnosisIsRefreshed)
{
    CTotalDiagDlg dlg;
    dlg.Init();
    dlg.resize(900, 400);
    dlg.show();
    CVSFlexGridEx& grid = dlg.Grid();
    EXPECT_EQ(gittersicht::Fehler(grid), "");
    auto* aktualisieren = dlg.findChild<QPushButton*>(QString::number(CTotalDiagDlg::kAktualisieren));
    ASSERT_NE(aktualisieren, nullptr);
    for (int mal = 1; mal <= 3; ++mal) {
        if (mal == 3)
            TheTotalDiag().Close();  // no entries left: the headings alone
        aktualisieren->click();
        EXPECT_EQ(grid.GetFixedRows(), 2) << mal;
        EXPECT_EQ(grid.GetRows(), mal == 3 ? 2 : 3) << mal;
        EXPECT_EQ(grid.GetTextMatrix(1, 9), "Grund") << mal;
        EXPECT_EQ(gittersicht::Fehler(grid), "") << mal;
    }
}

TEST_F(TotalDiagDlgTest, TheSpinStopsAtTheSchoolYearAndTheComboChoosesTeachers)
{
    CTotalDiagDlg dlg;
    dlg.Init();
    const CZeitbereich& woche = TheDiagFenster().m_Woche;
    TheDiagFenster().ChooseWeek(AktuellesSchuljahr().GetBeginn().GetTag());
    const int erster = woche.m_Von.GetTag();
    dlg.OnSpin(-1);
    EXPECT_EQ(woche.m_Von.GetTag(), erster);
    dlg.OnSpin(1);
    EXPECT_EQ(woche.m_Von.GetTag(), erster + 7);
    EXPECT_EQ(AktuellesSchuljahr().m_Heute.GetTag(), erster + 7);
    dlg.Art().setCurrentIndex(1);
    emit dlg.Art().activated(1);  // as the user chooses it
    EXPECT_EQ(TheTotalDiag().m_cArt, 'L');
}

}  // namespace
