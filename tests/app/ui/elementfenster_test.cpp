// The element window: its rectangle and collapsed state kept in the views
// file, the tabs and their sort cycle, the drag text and the hand-over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QToolButton>

#include "app/ui/elementfenster.h"
#include "app/ui/mainframe.h"
#include "base/fensternachricht.h"
#include "base/happ.h"
#include "base/ui/broadcast.h"
#include "base/ziehinfo.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "support/datenschule.h"
#include "support/vorlagen_testapp.h"

namespace {

class ElementFensterTest : public ::testing::Test {
protected:
    ElementFensterTest()
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        datenschule::Leeren();
        for (const char* name : {"MUE", "ABE", "ZAC"}) datenschule::Neu('L', name, std::string("Herr ") + name);
        datenschule::Neu('K', "5a");
    }
    ~ElementFensterTest() override
    {
        ShowElementWin(0);
        datenschule::Leeren();
    }

    static int Lies(const char* schluessel, int vorgabe)
    {
        return CHApp::Get()->GetSettingInt("ElementWin", schluessel, vorgabe, 3);
    }
    static std::string Spalte(const CVSFlexGrid& g, int spalte)
    {
        std::string text;
        for (int r = 1; r < g.GetRows(); ++r) text += g.GetTextMatrix(r, spalte) + " ";
        return text;
    }

    CVorlagenTestUmfeld m_Umfeld{"elementfenster", nullptr};
};

TEST(ElementFensterRechteckTest, StoredRectangleCtrlAndOffScreenPositions)
{
    EXPECT_EQ(ElementFensterRechteck("", false, 1000, 800), (CRect{200, 200, 400, 600}));
    EXPECT_EQ(ElementFensterRechteck("10,20,300,500", false, 1000, 800), (CRect{10, 20, 300, 500}));
    EXPECT_EQ(ElementFensterRechteck("10,20,300,500", true, 1000, 800), (CRect{200, 200, 400, 600}));
    EXPECT_EQ(ElementFensterRechteck("-5,801,300,500", false, 1000, 800), (CRect{200, 200, 300, 500}));
    EXPECT_EQ(ElementFensterRechteck("1000,800,1200,900", false, 1000, 800), (CRect{1000, 800, 1200, 900}));
    EXPECT_EQ(ElementFensterRechteck("1001,0,1200,900", false, 1000, 800), (CRect{200, 0, 1200, 900}));
}

TEST_F(ElementFensterTest, OpeningWritesVisibleAndClosingKeepsTheCollapsedState)
{
    CElementWin* fenster = ShowElementWin(1);
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(ShowElementWin(1), fenster);
    EXPECT_EQ(Lies("Visible", 0), 1);
    fenster->setGeometry(50, 60, 220, 300);
    fenster->Knopf().click();
    EXPECT_FALSE(fenster->IsAufgeklappt());
    EXPECT_TRUE(fenster->Ansicht().isHidden());
    fenster->close();
    QApplication::processEvents();
    EXPECT_EQ(GetElementWin(), nullptr);
    EXPECT_EQ(Lies("Visible", 1), 0);
    EXPECT_EQ(Lies("Expanded", 1), 0);
    EXPECT_EQ(CHApp::Get()->GetSettingString("ElementWin", "WinSize", "", 3), "50,60,270,360");

    fenster = ShowElementWin(1);
    EXPECT_FALSE(fenster->IsAufgeklappt());
    fenster->Knopf().click();
    EXPECT_TRUE(fenster->IsAufgeklappt());
    EXPECT_EQ(fenster->height(), 300);
}

TEST_F(ElementFensterTest, TabsFillTheirKindAndHeadingClicksCycleTheOrder)
{
    CElementWin* fenster = ShowElementWin(1);
    CTabCtrlView& ansicht = fenster->Ansicht();
    CVSFlexGrid& g = ansicht.Grid();
    EXPECT_EQ(Spalte(g, 1), "MUE ABE ZAC ");
    EXPECT_EQ(Spalte(g, 2), "Herr MUE Herr ABE Herr ZAC ");
    ansicht.SortierenWeiter();
    EXPECT_EQ(Spalte(g, 1), "ABE MUE ZAC ");
    ansicht.SortierenWeiter();
    EXPECT_EQ(Spalte(g, 1), "ZAC MUE ABE ");
    ansicht.SortierenWeiter();
    EXPECT_EQ(ansicht.SortZustand(0), CTabCtrlView::kSortListe);
    EXPECT_EQ(Spalte(g, 1), "MUE ABE ZAC ");

    // The same tab again does not refill; another kind does.
    g.SetTextMatrix(1, 1, "geaendert");
    fenster->ArtZeigen('L');
    EXPECT_EQ(g.GetTextMatrix(1, 1), "geaendert");
    fenster->ArtZeigen('K');
    EXPECT_EQ(ansicht.Tabs().currentIndex(), 1);
    EXPECT_EQ(Spalte(g, 1), "5a ");
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Klasse"));
    fenster->ArtZeigen(0);  // the remembered kind
    EXPECT_EQ(ansicht.GetArt(), 'K');
    // Other windows name the kind by the private message.
    NachrichtSenden(*fenster, CDaten::kArtZeigenNachricht, 'R', 0);
    EXPECT_EQ(ansicht.GetArt(), 'R');
    EXPECT_EQ(ansicht.Tabs().currentIndex(), 2);
    NachrichtSenden(*fenster, CDaten::kArtZeigenNachricht, 'X', 0);  // no tab of its own
    EXPECT_EQ(ansicht.GetArt(), 'L');
}

TEST_F(ElementFensterTest, TheMessageToAllWindowsReachesTheElementWindow)
{
    CMainFrame frame(*m_Umfeld.app);
    CElementWin* fenster = ShowElementWin(1);
    ASSERT_NE(fenster, nullptr);
    ASSERT_EQ(fenster->parentWidget(), &frame);
    NachrichtAnAlle(CDaten::kArtZeigenNachricht, 'F', 0);
    EXPECT_EQ(fenster->Ansicht().GetArt(), 'F');
    ShowElementWin(0);
}

TEST_F(ElementFensterTest, DragTextNamesTenElementsAndHandOverFollowsDoubleClickSetting)
{
    for (int i = 0; i < 9; ++i) datenschule::Neu('L', "L" + std::to_string(i));
    CElementWin* fenster = ShowElementWin(1);
    CTabCtrlView& ansicht = fenster->Ansicht();
    CVSFlexGrid& g = ansicht.Grid();
    ASSERT_EQ(g.GetRows(), 13);
    short taste = 'A';
    emit g.tasteRunter(taste, 2);
    EXPECT_EQ(g.GetSelectedRows(), 12);
    const std::string text = ansicht.ZiehText();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10);
    EXPECT_TRUE(text.ends_with("\n...")) << text;

    // A press on a selected row keeps the selection for dragging out; on
    // an unselected row the grid handles it.
    CVSFlexGridEx& gx = ansicht.Grid();
    bool abbrechen = false;
    gx.SetMausZelle(2, 1);
    emit gx.vorMausDruck(1, 0, 5.0F, 5.0F, abbrechen);
    EXPECT_TRUE(abbrechen);
    EXPECT_TRUE(gx.Erweiterung().IsDragPending());
    emit gx.mausHoch(1, 0, 5.0F, 5.0F);
    EXPECT_FALSE(gx.Erweiterung().IsDragPending());
    g.SetIsSelected(2, false);
    abbrechen = false;
    emit gx.vorMausDruck(1, 0, 5.0F, 5.0F, abbrechen);
    EXPECT_FALSE(abbrechen);

    // Without an active frame the hand-over only starts the drag.
    TheDaten().m_bDoppelklick = 0;
    ansicht.Uebergeben(false);
    ASSERT_NE(GetCurrentDrag(), nullptr);
    EXPECT_EQ(GetCurrentDrag()->GetKind(), 'L');
    EXPECT_EQ(GetCurrentDrag()->GetObjects().size(), 11U);
    EndDrag();
}

}  // namespace
