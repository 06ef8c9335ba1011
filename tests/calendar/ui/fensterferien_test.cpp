// The holidays window as the main frame opens it: command 30024 opens the
// list above the holidays calendar once, and closing it with an edited
// holiday asks to take the change over.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "calendar/ui/fensterferien.h"
#include "app/ui/mainframe.h"
#include "base/winstil.h"
#include "calendar/ui/ferienansicht.h"
#include "calendar/ui/schuljkalender_ferien.h"
#include "calendar/fenster_ferien.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgridex.h"
#include "model/elliste.h"
#include "model/ferien.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/vorlagen_testapp.h"

namespace {

class FensterFerienTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        testenv::SetSchuljahr(20260907, 20270604, 0, {{20261102, 20261106, false}});
        auto* herbst = static_cast<CFerien*>(fixture::NeuesElement('I', "Herbst"));
        herbst->m_Von = testenv::Datum(20261102);
        herbst->m_Bis = testenv::Datum(20261106);
        testenv::Meldungen().Clear();
        m_Frame.show();
    }
    void TearDown() override
    {
        testenv::Meldungen().antwort = IDOK;
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        m_Umfeld.manager->CloseAllDocuments();
        ResetFensterRecords();
        testenv::SetSchuljahr(0, 0);
        testenv::Meldungen().Clear();
        fixture::Leeren();
    }

    CChildFrameFerien* Oeffnen()
    {
        EXPECT_TRUE(m_Frame.OnBefehl(30024));
        QApplication::processEvents();
        return CChildFrameFerien::Offen();
    }

    CVorlagenTestUmfeld m_Umfeld{"fensterferien_ui", nullptr};
    CHDoc* m_pDoc = nullptr;
    CFensterModuleGeladen m_AppUi;
    CMainFrame m_Frame{*m_Umfeld.app};
};

TEST_F(FensterFerienTest, CommandOpensOnceAndClosingAsksToTakeChangesOver)
{
    CChildFrameFerien* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Ferien"));
    ASSERT_NE(rahmen->Liste(), nullptr);
    ASSERT_NE(rahmen->Kalender(), nullptr);
    EXPECT_EQ(rahmen->Liste()->Grid().GetTextMatrix(1, 0), "Herbst");
    EXPECT_EQ(Oeffnen(), rahmen);

    rahmen->Liste()->Feld(CFerienListe::kKurzname)->setText(QStringLiteral("Herbstf"));
    rahmen->Liste()->OnFeldVerlassen(CFerienListe::kKurzname);
    testenv::Meldungen().antwort = IDYES;
    QPointer<CChildFrameFerien> offen(rahmen);
    for (QMdiSubWindow* fenster : m_Frame.MdiArea()->subWindowList()) delete fenster;
    QApplication::processEvents();
    EXPECT_TRUE(offen.isNull());
    EXPECT_EQ(CChildFrameFerien::Offen(), nullptr);
    EXPECT_FALSE(TheFerienFenster().HatRahmen());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Ferien: Änderungen speichern?"), std::string::npos);
    EXPECT_EQ(TheFerienListe().Elemente().front()->m_strName, "Herbstf");
}

TEST_F(FensterFerienTest, GuardedFrameIgnoresClosingAndKeepsItsOpenBit)
{
    CChildFrameFerien* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CFensterFerien& fenster = TheFerienFenster();
    const std::uint8_t andere = rahmen->GetFlags() & ~CHorixMDIChildWnd::kCloseIgnorieren;
    fenster.m_nFlags = static_cast<std::uint8_t>(fenster.m_nFlags & ~CFenster::kOffen);
    fenster.SetCloseGuard(1);
    EXPECT_EQ(rahmen->GetFlags(), andere | CHorixMDIChildWnd::kCloseIgnorieren);

    // A layout hint stores the placement but leaves the open bit.
    m_pDoc->UpdateAllViews(nullptr, 0x40);
    EXPECT_FALSE(fenster.IsOpen());
    QPointer<CChildFrameFerien> offen(rahmen);
    rahmen->close();
    QApplication::processEvents();
    ASSERT_FALSE(offen.isNull());
    EXPECT_EQ(CChildFrameFerien::Offen(), rahmen);

    fenster.SetCloseGuard(0);
    EXPECT_EQ(rahmen->GetFlags(), andere);
    m_pDoc->UpdateAllViews(nullptr, 0x40);
    EXPECT_TRUE(fenster.IsOpen());
}

}  // namespace
