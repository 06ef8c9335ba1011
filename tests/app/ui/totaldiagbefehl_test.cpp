// Command 30184 opens the total diagnosis's dialog once, at the
// descriptor's placement, and the dialog goes with the main window.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/ui/mainframe.h"
#include "app/ui/vorlagendialog.h"
#include "document/fenster_statisch.h"
#include "document/fensterliste.h"
#include "model/daten.h"
#include "planning/ui/totaldiagdlg.h"
#include "support/vorlagen_testapp.h"

namespace {

TEST(TotalDiagBefehl, TheCommandOpensOneDialogAtTheStoredPlacement)
{
    CVorlagenDialog dialog;
    CVorlagenTestUmfeld umfeld{"totaldiagbefehl", &dialog};
    umfeld.app->SetupSettingsStores(std::nullopt);
    umfeld.manager->OnFileNew();
    {
        CMainFrame frame(*umfeld.app);
        frame.show();
        CStatischesFenster* fenster = FindStatischesFenster(FensterTyp("TD"));
        ASSERT_NE(fenster, nullptr);
        fenster->m_nBreite = 0;
        EXPECT_TRUE(frame.OnBefehl(30184));
        CTotalDiagDlg* offen = TotalDiagDialog();
        ASSERT_NE(offen, nullptr);
        EXPECT_TRUE(offen->isVisible());
        EXPECT_EQ(offen->geometry().height(), 300);  // the default (its controls may need more width)
        offen->close();
        EXPECT_TRUE(fenster->IsOpen());
        EXPECT_EQ(fenster->m_nBreite, offen->geometry().width());
        EXPECT_EQ(fenster->m_nHoehe, 300);
        EXPECT_TRUE(frame.OnBefehl(30184));
        EXPECT_EQ(TotalDiagDialog(), offen);
        EXPECT_TRUE(offen->isVisible());
        // the main window's update message reaches the dialog: 0x40 marks
        // the descriptor open, 0x2000000 closes the dialog
        fenster->ClearOpen();
        TheDaten().BroadcastUpdateMsg(0x40);
        EXPECT_TRUE(fenster->IsOpen());
        TheDaten().BroadcastUpdateMsg(0x2000000);
        QCoreApplication::processEvents();
        EXPECT_FALSE(offen->isVisible());
    }
    EXPECT_EQ(TotalDiagDialog(), nullptr);
    umfeld.manager->CloseAllDocuments();
}

}  // namespace
