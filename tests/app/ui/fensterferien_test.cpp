// The close guard of the holidays window.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "app/ui/fensterferien.h"
#include "app/ui/mdichild.h"
#include "app/ui/vorlagendialog.h"
#include "app/ui/vorlagenrahmen.h"
#include "app/vorlagen.h"
#include "base/happ.h"
#include "document/fenster.h"
#include "document/hdoc.h"
#include "support/vorlagen_testapp.h"

namespace {

class FensterFerienTest : public ::testing::Test {
protected:
    FensterFerienTest()
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        m_Fenster.m_nTyp = FensterTyp("St");
    }
    ~FensterFerienTest() override
    {
        CFensterFerien::Get().SetRahmen(nullptr);
        for (QMdiSubWindow* rahmen : m_Bereich.subWindowList()) delete rahmen;
        m_Umfeld.manager->CloseAllDocuments();
    }

    CVorlagenDialog m_Dialog;
    CVorlagenTestUmfeld m_Umfeld{"fensterferien", &m_Dialog};
    CHDoc* m_pDoc = nullptr;
    CFenster m_Fenster;
    QMdiArea m_Bereich;
};

TEST_F(FensterFerienTest, TheGuardKeepsTheHolidaysFrameOpenAndItsOtherBits)
{
    CHorixMDIChildWnd* rahmen = CreateNewFrame(*m_Umfeld.manager->GetVorlage(EVorlage::Kbd), *m_pDoc, m_Bereich);
    rahmen->SetFenster(&m_Fenster);
    QPointer<CHorixMDIChildWnd> beobachtet(rahmen);
    CFensterFerien::Get().SetRahmen(rahmen);
    rahmen->SetFlags(CHorixMDIChildWnd::kPanesInZeilen | CHorixMDIChildWnd::kOhneToolbar);

    CFensterFerien::Get().SetCloseGuard(0xFF);  // only bit 0 counts
    EXPECT_EQ(rahmen->GetFlags(), CHorixMDIChildWnd::kPanesInZeilen | CHorixMDIChildWnd::kOhneToolbar |
                                      CHorixMDIChildWnd::kCloseIgnorieren);
    rahmen->close();
    EXPECT_FALSE(beobachtet.isNull());
    m_Fenster.m_nFlags = 0;
    rahmen->OnLayoutHint(CHorixMDIChildWnd::kHintFensterZu);
    EXPECT_FALSE(m_Fenster.IsOpen());

    CFensterFerien::Get().SetCloseGuard(0xFE);
    EXPECT_EQ(rahmen->GetFlags(), CHorixMDIChildWnd::kPanesInZeilen | CHorixMDIChildWnd::kOhneToolbar);
    CFensterFerien::Get().SetRahmen(nullptr);
    CFensterFerien::Get().SetCloseGuard(1);  // no window open: nothing
}

}  // namespace
