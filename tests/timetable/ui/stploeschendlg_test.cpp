#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QTimer>

#include "timetable/stploeschen.h"
#include "timetable/ui/stploeschendlg.h"

namespace {

TEST(StpLoeschenDlgTest, ShowsTheRememberedChoicesAndTakesThemBackOnOk)
{
    StpLoeschenOptionen wahl;
    wahl.m_nFixBleibt = 1;
    CStpLoeschenDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Stundenplan löschen"));
    EXPECT_EQ(dialog.findChild<QGroupBox*>(QString::number(CStpLoeschenDlg::kIdBereich))->title(),
              "Auswahl (Bereich)");
    QTimer::singleShot(0, [&dialog] {
        EXPECT_TRUE(dialog.FixBleibt()->isChecked());
        EXPECT_FALSE(dialog.NurIgnorierte()->isChecked());
        EXPECT_EQ(dialog.NurIgnorierte()->text(), QString::fromUtf8("Nur ignorierte Stunden löschen"));
        dialog.FixBleibt()->click();
        dialog.NurIgnorierte()->click();
        dialog.accept();
    });
    EXPECT_TRUE(dialog.Ausfuehren(wahl));
    EXPECT_EQ(wahl.m_nFixBleibt, 0);
    EXPECT_EQ(wahl.m_nNurIgnorierte, 1);

    // Cancel leaves the choices as they were.
    QTimer::singleShot(0, [&dialog] {
        dialog.FixBleibt()->click();
        dialog.reject();
    });
    EXPECT_FALSE(dialog.Ausfuehren(wahl));
    EXPECT_EQ(wahl.m_nFixBleibt, 0);
}

}  // namespace
