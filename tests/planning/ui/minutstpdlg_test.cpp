// The dialogs of the minute timetable's set-up driven offscreen: the kind of
// conversion and the time grid.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "grid/ui/vsflexgrid.h"
#include "model/minuteneinstellungen.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"
#include "planning/minutstp.h"
#include "planning/ui/minutstpdlg.h"
#include "planning/ui/plandlgtexte.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

class MinutStpDlgTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        TheZeitraster().m_nTagBeginn = 0;
        TheZeitraster().m_nTagEnde = 0;
        TheMinutStp().InitMinutStp();
    }
    void TearDown() override
    {
        SchulTest::TearDown();
    }
};

TEST_F(MinutStpDlgTest, TheConversionNeedsAKind)
{
    TheMinutStp().m_nUmstellArt = 2;
    CUmstellungDlg dialog;
    EXPECT_EQ(TheMinutStp().m_nUmstellArt, 0);  // cleared at opening
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Bitte Art der Umstellung festlegen"), std::string::npos);

    PlanControl<QRadioButton>(dialog, 10402)->click();
    PlanControl<QCheckBox>(dialog, 10033)->setChecked(true);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(TheMinutStp().m_nUmstellArt, 2);
    EXPECT_TRUE(TheMinutStp().m_bDoppelEinzeln);
    PlanControl<QRadioButton>(dialog, 10405)->click();
    EXPECT_EQ(TheMinutStp().m_nUmstellArt, 1);
}

TEST_F(MinutStpDlgTest, TheTimeGridTakesClampedValuesAndValidTimes)
{
    CMinutZeitrasterDlg dialog;
    auto* laenge = PlanControl<QLineEdit>(dialog, 10409);
    ASSERT_NE(laenge, nullptr);
    EXPECT_EQ(laenge->text(), QStringLiteral("0.45"));
    laenge->setText(QStringLiteral("1.30"));
    emit laenge->editingFinished();
    EXPECT_EQ(laenge->text(), QStringLiteral("1.00"));
    PlanControl<QLineEdit>(dialog, 10418)->setText(QStringLiteral("0.50"));

    auto* grid = PlanControl<CVSFlexGrid>(dialog, 10408);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetRows(), 6);  // a heading row and five days
    EXPECT_EQ(grid->GetTextMatrix(1, 1), "8.00");
    grid->SetTextMatrix(1, 1, "25.00");
    emit grid->nachBearbeiten(1, 1);
    EXPECT_EQ(grid->GetTextMatrix(1, 1), "8.00");
    grid->SetTextMatrix(2, 2, "15.30");
    emit grid->nachBearbeiten(2, 2);
    dialog.accept();

    EXPECT_EQ(TheMinutenEinstellungen().m_nStdLaenge, 60);
    EXPECT_EQ(TheMinutenEinstellungen().m_nKlaPauseMax, 50);
    EXPECT_EQ(TheZeitraster().GetTagDef(2)->m_aBereich[1], 15 * 60 + 30);
    EXPECT_EQ(TheZeitraster().m_nTagEnde, 15 * 60 + 30);
}

TEST_F(MinutStpDlgTest, TheSwitchShowsTheModeAndItsButtons)
{
    CMinutStpDlg an(true);
    EXPECT_TRUE(an.IsMinutenModus());
    CMinutStpDlg aus(false);
    EXPECT_FALSE(aus.IsMinutenModus());
    PlanControl<QCheckBox>(aus, 10401)->setChecked(true);
    EXPECT_TRUE(aus.IsMinutenModus());
    EXPECT_NE(PlanControl<QWidget>(aus, 10422), nullptr);
    EXPECT_NE(PlanControl<QWidget>(aus, 10402), nullptr);
}

}  // namespace
