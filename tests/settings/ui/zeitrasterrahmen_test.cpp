// The time-grid window opened by command befehl::kZeitraster: one window, its title, the
// sheet inside, OK closing it after the grid was taken over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>

#include "app/ui/mainframe.h"
#include "settings/ui/zeitrasterrahmen.h"
#include "model/zeitraster.h"
#include "settings/ui/zrpropsheet.h"
#include "settings/ui/zrseiten.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/vorlagen_testapp.h"
#include "document/befehle.h"

namespace {

constexpr int kBefehlZeitraster = befehl::kZeitraster;

class ZeitrasterRahmenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        ZeitrasterFensterAnmelden();
        m_Frame.show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        m_Umfeld.manager->CloseAllDocuments();
    }
    [[nodiscard]] int Fenster() const { return static_cast<int>(m_Frame.MdiArea()->subWindowList().size()); }

    CVorlagenTestUmfeld m_Umfeld{"zeitraster_ui", nullptr};
    CHDoc* m_pDoc = nullptr;
    CFensterModuleGeladen m_AppUi;  // the windows' commands
    CMainFrame m_Frame{*m_Umfeld.app};
};

TEST_F(ZeitrasterRahmenTest, TheCommandOpensOneWindowWhoseOkTakesTheGridOver)
{
    ASSERT_TRUE(m_Frame.OnBefehl(kBefehlZeitraster));
    QApplication::processEvents();
    ASSERT_EQ(Fenster(), 1);
    auto* rahmen = m_Frame.MdiArea()->findChild<CChildFrameZeitraster*>();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Zeitraster"));
    auto* form = rahmen->findChild<CZeitrasterForm*>();
    ASSERT_NE(form, nullptr);
    CZrPropSheet* sheet = form->Sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->OkKnopf().isVisible());

    m_Frame.OnBefehl(kBefehlZeitraster);  // a second call brings the same window up
    QApplication::processEvents();
    EXPECT_EQ(Fenster(), 1);

    ASSERT_GE(TheZeitraster().m_nStundenProTag, 2);
    sheet->AllgSeite()->Raster().item(3, 0)->setText(QStringLiteral("8.44"));  // end of period 1
    sheet->OkKnopf().click();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Fenster(), 0);
    EXPECT_EQ(TheZeitraster().GetStundenDef(1)->m_strBis, "8.44");
    EXPECT_TRUE(m_pDoc->IsModified());
}

}  // namespace
