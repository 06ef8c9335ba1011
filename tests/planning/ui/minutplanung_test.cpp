// The minute planning offscreen: the minute-lesson dialog driven through its
// controls, and the planning grid view showing a minute grid.

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

#include "grid/ui/vsflexgridex.h"
#include "model/minuteneinstellungen.h"
#include "model/unt.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "planning/minutpdlg.h"
#include "planning/minutstp.h"
#include "planning/ui/minutstundedlg.h"
#include "planning/ui/pdlgflex.h"
#include "planning/ui/plandlgtexte.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/ui/gittermaus.h"

namespace {

class MinutPlanungTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        CMinutStp::SetMinutenModus(true);
        TheMinutenEinstellungen().m_nStdLaenge = 45;
        for (int tag = 1; tag <= 5; ++tag) TheZeitraster().m_aTage[static_cast<std::size_t>(tag)].m_aBereich = {480, 960, 0, 0};
    }
    void TearDown() override
    {
        sicht.reset();
        grid.reset();
        fenster.reset();
        CMinutStp::SetMinutenModus(false);
        SchulTest::TearDown();
    }

    // Lesson 1 of class 1a and teacher Hugo, placed on Monday 10.00 for an
    // hour, shown in a minute grid's view.
    CUnt& Zeigen()
    {
        CUnt& unt = koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
        CMinutStp& minut = TheMinutStp();
        minut.m_pUnt = &unt;
        minut.NewMinutStd(1, 600, 60, 2);
        fenster = std::make_unique<CPDlgFenster>("Pm", 'Q');
        fenster->SetDefaults(CPDlgFenster::kMinutenDialog);
        grid = std::make_unique<CPDlgMinut>(*fenster);
        grid->SetUntListe(&unt);
        sicht = std::make_unique<CPDlgFlex>(*grid, nullptr);
        sicht->resize(1200, 400);
        sicht->show();
        QApplication::processEvents();
        return unt;
    }

    std::unique_ptr<CPDlgFenster> fenster;
    std::unique_ptr<CPDlgMinut> grid;
    std::unique_ptr<CPDlgFlex> sicht;
};

TEST_F(MinutPlanungTest, TheDialogStepsAndRevertsWithinTheDayAndReturnsTheSwitches)
{
    CMinutStundeWerte werte;
    werte.m_nTag = 1;
    werte.m_nBeginn = 900;
    werte.m_nLaenge = 45;
    ASSERT_TRUE(werte.Oeffnen({{900, 60}}, 900, 45));
    CMinutStundeDlg dialog(werte);
    EXPECT_EQ(PlanControl<QLineEdit>(dialog, 10456)->text(), "15.00");
    EXPECT_EQ(PlanControl<QLabel>(dialog, 10458)->text(), "15.45");
    EXPECT_EQ(PlanControl<QLabel>(dialog, 10449)->text(), "15.00");
    auto* auf = PlanControl<QWidget>(dialog, 10442)->findChild<QToolButton*>("auf");
    for (int i = 0; i < 6; ++i) auf->click();
    EXPECT_EQ(PlanControl<QLineEdit>(dialog, 10456)->text(), "15.15");
    QLineEdit* start = PlanControl<QLineEdit>(dialog, 10456);
    start->setText("7.30");
    emit start->editingFinished();
    EXPECT_EQ(start->text(), "15.15");
    PlanControl<QCheckBox>(dialog, 10483)->setChecked(true);
    dialog.accept();
    EXPECT_EQ(werte.m_nBeginn, 915);
    EXPECT_EQ(werte.Flags(), CMinutStundeWerte::kLehrerKollision);
}

TEST_F(MinutPlanungTest, TheViewShowsDaysHoursAndTheSpansOfTheRows)
{
    Zeigen();
    CPDlgMinut& grid = *this->grid;
    CVSFlexGridEx& g = sicht->Gitter();
    EXPECT_EQ(g.GetCols(), 5 * 96 + 2);
    EXPECT_EQ(g.GetTextMatrix(0, 2), TheZeitraster().GetTagDef(1)->m_strName);
    EXPECT_EQ(g.GetTextMatrix(1, 2), "8.00");
    EXPECT_EQ(g.GetTextMatrix(1, 2 + 12), "9.00");
    EXPECT_EQ(g.GetTextMatrix(2, 1), "1");
    // The lesson row: free until 10.00, its own hour, free after it.
    EXPECT_EQ(g.GetTextMatrix(2, 2), "!! 2.00 !!");
    EXPECT_EQ(g.GetTextMatrix(2, grid.SpalteVonZeit(1, 630)), "+1.00+");
    EXPECT_EQ(g.GetTextMatrix(3, 1), "1a");
    EXPECT_EQ(g.GetTextMatrix(3, grid.SpalteVonZeit(1, 630)), "   Hugo     1 Mo");
}

TEST_F(MinutPlanungTest, ALessonDraggedWithTheMouseIsStoredWhereTheDialogConfirms)
{
    CUnt& unt = Zeigen();
    CPDlgMinut& grid = *this->grid;
    int gefragt = 0;
    SetMinutStundeDialog([&gefragt](CMinutStundeWerte& werte) {
        ++gefragt;
        werte.m_nBeginn = 540;
        return true;
    });
    CVSFlexGridEx& g = sicht->Gitter();
    const int von = grid.SpalteVonZeit(1, 630);
    const int nach = grid.SpalteVonZeit(2, 540);
    gittermaus::Maus(g, QEvent::MouseButtonPress, 3, von);
    gittermaus::Maus(g, QEvent::MouseButtonRelease, 3, von);
    EXPECT_EQ(grid.m_nAktZeile, 3);
    gittermaus::Maus(g, QEvent::MouseButtonPress, 3, grid.m_nAktSpalte);
    gittermaus::Maus(g, QEvent::MouseMove, 3, grid.m_nAktSpalte + 5);
    gittermaus::Maus(g, QEvent::MouseMove, 3, nach);
    EXPECT_TRUE(grid.IstZeichnend());
    gittermaus::Maus(g, QEvent::MouseButtonRelease, 3, nach);
    QApplication::processEvents();
    SetMinutStundeDialog({});
    EXPECT_EQ(gefragt, 1);
    EXPECT_FALSE(grid.IstZeichnend());
    ASSERT_EQ(unt.m_pMinStd->GetAnzahl(), 1);
    EXPECT_EQ(unt.m_pMinStd->GetAt(0)->m_nTag, 2);
    EXPECT_EQ(MinutStdBeginn(*unt.m_pMinStd->GetAt(0)), 540);
    EXPECT_EQ(g.GetTextMatrix(3, grid.SpalteVonZeit(2, 560)), "   Hugo     1 Di");
}

}  // namespace
