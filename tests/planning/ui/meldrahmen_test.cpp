// The message window: one at a time, the collection knows it, opening a
// second one or message 0x8010 clears the collection.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/ui/mainframe.h"
#include "planning/ui/meldrahmen.h"
#include "app/ui/vorlagendialog.h"
#include "base/ui/broadcast.h"
#include "grid/ui/vsflexgridex.h"
#include "planning/meldungen.h"
#include "planning/ui/meldungendlg.h"
#include "support/vorlagen_testapp.h"

namespace {

class MeldRahmenTest : public ::testing::Test {
protected:
    MeldRahmenTest()
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_Umfeld.manager->OnFileNew();
        MeldFensterAnmelden();
        m_Frame.show();
        TheMeldungen().Clear(11577);
        // Clearing keeps the mark of a report an earlier test had dropped,
        // which would refuse the texts added here: a report that passes
        // clears it.
        TheMeldungen().IsSuppressed(0, 0);
    }
    ~MeldRahmenTest() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_Umfeld.manager->CloseAllDocuments();
        MeldFensterAbmelden();
        TheMeldungen().Clear(0);
    }
    int Fenster() const { return static_cast<int>(m_Frame.MdiArea()->subWindowList().size()); }

    CVorlagenDialog m_Dialog;
    CVorlagenTestUmfeld m_Umfeld{"meldrahmen", &m_Dialog};
    CMainFrame m_Frame{*m_Umfeld.app};
};

TEST_F(MeldRahmenTest, ASecondWindowClosesTheFirstAndClearsTheCollection)
{
    CMeldungen& m = TheMeldungen();
    m.OpenWindow();
    auto* erster = dynamic_cast<CMeldChildWnd*>(m.m_pFenster);
    ASSERT_NE(erster, nullptr);
    EXPECT_EQ(erster->windowTitle(), QStringLiteral("Optimierung"));
    EXPECT_EQ(erster->size(), QSize(350, 250));
    m.Add("Folgende Kurswahlen", CMeldungen::kGezaehlt);
    m.FensterFuellen();
    EXPECT_EQ(erster->Form()->Controls().grid->GetTextMatrix(1, 1), "Folgende Kurswahlen    ");
    m.OpenWindow();
    EXPECT_TRUE(m.GetEintraege().empty());
    EXPECT_EQ(Fenster(), 1);
    EXPECT_NE(m.m_pFenster, nullptr);
    EXPECT_NE(m.m_pFenster, static_cast<IMeldFenster*>(erster));
}

TEST_F(MeldRahmenTest, ClosingByTheUserKeepsTheCollectionAndTheMessageClearsIt)
{
    CMeldungen& m = TheMeldungen();
    CMeldChildWnd* rahmen = OpenMeldWindow();
    ASSERT_NE(rahmen, nullptr);
    m.Add("bleibt", 0);
    rahmen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m.m_pFenster, nullptr);
    EXPECT_EQ(m.GetEintraege().size(), 1U);

    rahmen = OpenMeldWindow();
    ASSERT_NE(rahmen, nullptr);
    m.Add("geht", 0);
    NachrichtSenden(*rahmen, kMeldFensterZu, 0, 0);
    EXPECT_TRUE(m.GetEintraege().empty());
    EXPECT_EQ(m.m_pFenster, nullptr);
    EXPECT_EQ(Fenster(), 0);
}

}  // namespace
