// The child frame base: its splitter, pane switching and its own toolbar kept in the toolbar file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QSplitter>

#include "base/elementbefehle.h"
#include "document/toolbarressourcen.h"
#include "timetable/timetableleisten.h"
#include "document/ui/mdichild.h"
#include "document/ui/toolbarex.h"
#include "app/ui/vorlagendialog.h"
#include "document/ui/vorlagenrahmen.h"
#include "document/vorlagen.h"
#include "support/vorlagen_testapp.h"
#include "base/happ.h"
#include "base/inidatei.h"
#include "document/fenster.h"
#include "document/hdoc.h"

namespace {

class KindRahmenTest : public ::testing::Test {
protected:
    KindRahmenTest()
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        m_Fenster.m_nTyp = FensterTyp("St");
    }
    ~KindRahmenTest() override
    {
        for (QMdiSubWindow* rahmen : m_Bereich.subWindowList()) delete rahmen;
        m_Umfeld.manager->CloseAllDocuments();
    }

    CHorixMDIChildWnd* Rahmen()
    {
        CHorixMDIChildWnd* rahmen = CreateNewFrame(*m_Umfeld.manager->GetVorlage(EVorlage::Kbd), *m_pDoc, m_Bereich);
        rahmen->SetFenster(&m_Fenster);
        return rahmen;
    }

    static std::vector<std::unique_ptr<QWidget>> Panes(int anzahl)
    {
        std::vector<std::unique_ptr<QWidget>> panes;
        for (int i = 0; i < anzahl; ++i) panes.push_back(std::make_unique<QLineEdit>());
        return panes;
    }

    CVorlagenDialog m_Dialog;
    CVorlagenTestUmfeld m_Umfeld{"kindrahmen", &m_Dialog};
    CHDoc* m_pDoc = nullptr;
    CFenster m_Fenster;
    QMdiArea m_Bereich;
};

TEST_F(KindRahmenTest, SplitterPanesTakeTheFocusInTurn)
{
    ASSERT_NE(m_pDoc, nullptr);
    m_Fenster.m_aPane = {200, 0, 100, 0};
    CHorixMDIChildWnd* rahmen = Rahmen();
    // The frame's view gives way to the splitter and leaves the document.
    rahmen->setWidget(new CHView(*m_pDoc, rahmen));  // the frame owns it
    const QPointer<CHView> ansicht = qobject_cast<CHView*>(rahmen->widget());
    ASSERT_FALSE(ansicht.isNull());
    ASSERT_FALSE(rahmen->CreateSplitter({}, true));
    ASSERT_TRUE(rahmen->CreateSplitter(Panes(3), true));
    EXPECT_TRUE(ansicht.isNull());
    EXPECT_EQ(rahmen->widget(), rahmen->GetSplitter());
    m_pDoc->UpdateAllViews(nullptr, 0x2000);
    EXPECT_NE(rahmen->GetFlags() & CHorixMDIChildWnd::kPanesInZeilen, 0);
    m_Bereich.resize(800, 1000);
    m_Bereich.show();
    rahmen->show();
    QApplication::processEvents();
    ASSERT_EQ(rahmen->GetSplitter()->count(), 3);
    EXPECT_EQ(rahmen->GetSplitter()->orientation(), Qt::Vertical);
    EXPECT_EQ(rahmen->PaneGroessen()[3], 0);  // no fourth pane

    QSplitter* splitter = rahmen->GetSplitter();
    rahmen->activateWindow();
    splitter->widget(2)->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(rahmen->BefehlAusfuehren(CHorixMDIChildWnd::kNaechsterPane));
    EXPECT_TRUE(splitter->widget(0)->hasFocus());
    rahmen->BefehlAusfuehren(CHorixMDIChildWnd::kVorherigerPane);
    EXPECT_TRUE(splitter->widget(2)->hasFocus());
    EXPECT_FALSE(rahmen->BefehlAusfuehren(befehl::kErstesElement));
}

TEST_F(KindRahmenTest, TheOwnToolbarKeepsItsStateUnderTheDescriptorsKey)
{
    ASSERT_NE(m_pDoc, nullptr);
    CHorixMDIChildWnd* rahmen = Rahmen();
    EXPECT_EQ(rahmen->CreateToolBar(4711), -1);
    EXPECT_NE(rahmen->GetFlags() & CHorixMDIChildWnd::kOhneToolbar, 0);
    ASSERT_EQ(rahmen->CreateToolBar(toolbarressource::kStundenplan), 1);
    EXPECT_EQ(rahmen->GetFlags() & CHorixMDIChildWnd::kOhneToolbar, 0);
    CToolBarEx* leiste = rahmen->GetToolBar();
    ASSERT_NE(leiste, nullptr);
    EXPECT_EQ(leiste->Basis().GetStateKey(), "TB_St");
    leiste->Basis().RemoveByUser(0);
    leiste->Basis().ToolbarChanged();
    delete rahmen;

    const CIniDatei datei = ToolbarDatei();
    EXPECT_EQ(datei.GetString("TB_St", "DeletedIds"), "31000,");
    m_Fenster.m_cArt = 'K';
    CHorixMDIChildWnd* zweiter = Rahmen();
    ASSERT_EQ(zweiter->CreateToolBar(toolbarressource::kStundenplan, std::string("TB_St")), 1);
    EXPECT_EQ(zweiter->GetToolBar()->ButtonAktion(31000), nullptr);
    EXPECT_NE(zweiter->GetToolBar()->ButtonAktion(31001), nullptr);
    CHorixMDIChildWnd* dritter = Rahmen();
    dritter->CreateToolBar(toolbarressource::kStundenplan);
    EXPECT_EQ(dritter->GetToolBar()->Basis().GetStateKey(), "TB_St_K");
}

TEST_F(KindRahmenTest, LayoutHintMarksTheDescriptorOpenWithItsPlacement)
{
    ASSERT_NE(m_pDoc, nullptr);
    CHorixMDIChildWnd* rahmen = Rahmen();
    rahmen->setGeometry(30, 40, 250, 180);
    m_Fenster.m_nFlags = 0;
    m_Fenster.m_nX = 0;
    rahmen->SetFlags(rahmen->GetFlags() | CHorixMDIChildWnd::kCloseIgnorieren);
    EXPECT_EQ(rahmen->OnLayoutHint(CHorixMDIChildWnd::kHintFensterZu), 0);
    EXPECT_FALSE(m_Fenster.IsOpen());
    EXPECT_EQ(m_Fenster.m_nX, 30);
    rahmen->SetFlags(rahmen->GetFlags() & ~CHorixMDIChildWnd::kCloseIgnorieren);
    rahmen->OnLayoutHint(0x2000);
    EXPECT_FALSE(m_Fenster.IsOpen());
    rahmen->OnLayoutHint(CHorixMDIChildWnd::kHintFensterZu);
    EXPECT_TRUE(m_Fenster.IsOpen());
    EXPECT_EQ(m_Fenster.m_nBreite, 250);
    EXPECT_EQ(m_Fenster.m_nHoehe, 180);
}

TEST_F(KindRahmenTest, KeysDoNotReachFramesWhileAPreviewIsShown)
{
    ASSERT_NE(m_pDoc, nullptr);
    CHorixMDIChildWnd* rahmen = Rahmen();
    ASSERT_TRUE(rahmen->CreateSplitter(Panes(1), true));
    auto* eingabe = static_cast<QLineEdit*>(rahmen->GetSplitter()->widget(0));
    QLineEdit draussen;
    const auto tippen = [](QWidget& ziel) {
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(&ziel, &druck);
    };

    QPrintPreviewDialog vorschau;
    vorschau.show();
    tippen(*eingabe);
    tippen(draussen);
    EXPECT_EQ(eingabe->text(), "");
    EXPECT_EQ(draussen.text(), "a");  // only child frames are kept from keys
    vorschau.hide();
    tippen(*eingabe);
    EXPECT_EQ(eingabe->text(), "a");
}

}  // namespace
