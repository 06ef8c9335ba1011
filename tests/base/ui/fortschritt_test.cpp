// The progress dialog, the status bar's progress display and messages, and
// the log window.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "base/ui/fortschrittdlg.h"
#include "base/ui/listdialog.h"
#include "base/ui/statusbarex.h"

namespace {

TEST(FortschrittDlg, StepsWrapAndCancelOnlyRaisesTheFlag)
{
    QPointer<CFortschrittDlg> dlg = new CFortschrittDlg(nullptr, 0);
    EXPECT_EQ(dlg->Abbrechen()->text(), "Abbrechen");
    EXPECT_TRUE(dlg->Text()->text().isEmpty());
    dlg->show();
    dlg->SetRange(0, 100, 1);
    for (int i = 0; i < 100; ++i) dlg->StepIt({});
    EXPECT_EQ(dlg->Balken()->value(), 100);
    EXPECT_EQ(dlg->StepIt("weiter"), 100);  // wraps to the start
    EXPECT_EQ(dlg->Balken()->value(), 0);
    EXPECT_EQ(dlg->Text()->text(), "weiter");

    dlg->SetPos(-1, {});  // nothing changes
    EXPECT_EQ(dlg->Balken()->value(), 0);
    dlg->SetPos(40, {});
    EXPECT_EQ(dlg->Balken()->value(), 40);

    EXPECT_FALSE(dlg->PumpMessages());
    dlg->Abbrechen()->click();
    EXPECT_TRUE(dlg->PumpMessages());
    EXPECT_TRUE(dlg->isVisible());  // the operation decides when to stop
    dlg->Zerstoeren();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dlg.isNull());

    CFortschrittDlg ohne(nullptr, CFortschrittDlg::kOhneAbbrechen);
    EXPECT_FALSE(ohne.Abbrechen()->isVisibleTo(&ohne));
    EXPECT_FALSE(ohne.PumpMessages());
}

TEST(StatusBarEx, ProgressMovesInTwentieths)
{
    CStatusBarEx leiste;
    leiste.resize(800, 24);
    leiste.StartProgress(1000, 8011);
    EXPECT_TRUE(leiste.IsProgressVisible());
    EXPECT_EQ(leiste.TextFeld()->text(), "Rückgängig");
    EXPECT_EQ(leiste.Balken()->geometry().x(), 5);
    EXPECT_EQ(leiste.TextFeld()->geometry().x(), 210);
    for (int i = 0; i < 1000; ++i) leiste.StepProgress(i, i < 500 ? "erste" : "");
    EXPECT_EQ(leiste.GetBalkenSchritte(), 19);  // at 50, 100, ... 950
    EXPECT_EQ(leiste.TextFeld()->text(), "Rückgängig - erste");  // an empty detail keeps it
    leiste.HideProgress();
    EXPECT_FALSE(leiste.IsProgressVisible());

    // A maximum of 0 divides by nothing.
    leiste.StartProgress(0, 8011);
    leiste.StepProgress(5, "x");
    EXPECT_EQ(leiste.Balken()->maximum(), 1);
    ::StepProgress(nullptr, 5);  // a null bar does nothing
}

TEST(StatusBarEx, AlarmTexts)
{
    CStatusBarEx leiste;
    leiste.ShowAlert("normal", 0);
    EXPECT_EQ(leiste.Pane0()->text(), "normal");
    leiste.ShowAlert("normal", 0);
    leiste.ShowAlert("eins", 1);
    EXPECT_EQ(leiste.Pane0()->text(), "!!!!!!      eins     !!!!!!");
    leiste.ShowAlert("eins", 1);  // the same text: no second beep
    leiste.ShowAlert("zwei", 1);
    EXPECT_EQ(leiste.GetPieptoene(), 2);
    EXPECT_EQ(leiste.GetStilWechsel(), 1);
    leiste.ShowAlert("geschluckt", 0);
    EXPECT_EQ(leiste.Pane0()->text(), "!!!!!!      zwei     !!!!!!");
    leiste.SetPaneTextId(8011, 1, 0);
    EXPECT_EQ(leiste.Pane0()->text(), "Rückgängig");
    EXPECT_EQ(leiste.Pane0()->frameStyle(), QFrame::NoFrame);
}

TEST(ListDialog, LinesFromTheTick)
{
    CListDialog fenster;
    fenster.resize(300, 200);
    fenster.show();
    fenster.SetTitle(8011, 1);
    EXPECT_EQ(fenster.Titel()->text(), "Rückgängig");
    EXPECT_EQ(fenster.Liste()->geometry(), QRect(0, 20, 300, 180));
    ListDialogAddLine(&fenster, "a", 3, 0);
    ListDialogAddLine(&fenster, "b", 3, 0);
    ListDialogAddLine(&fenster, "c", 0, 0);
    ASSERT_EQ(fenster.GetCount(), 2);
    EXPECT_EQ(fenster.Liste()->item(0)->text(), "b");
}

}  // namespace
