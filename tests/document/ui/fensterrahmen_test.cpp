// Child frames opened through their window descriptors: the stored
// placement on creation, the descriptor following the frame when it is
// tiled, minimised and closed, and the frames reopened from an arrangement
// and from a saved data file.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QSplitter>

#include "document/fenstertypen.h"
#include "document/ui/fensterrahmen.h"
#include "document/ui/mdichild.h"
#include "document/vorlagen.h"
#include "support/vorlagen_testapp.h"
#include "document/bildschirmsatz.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "model/kopfwerte.h"

namespace {

class FensterRahmenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(QApplication::instance(), nullptr);
        ResetFensterRecords();
        FensterTypenAnmelden();
        m_Bereich.resize(900, 700);
        m_Bereich.show();
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        for (const char* typ : {"Zr", "Su"}) {
            SetFensterOeffner(FensterTyp(typ), [this](CStatischesFenster& fenster, int /*argument*/) {
                CHorixMDIChildWnd* rahmen =
                    FensterRahmenOeffnen(fenster, *m_Umfeld.manager->GetVorlage(EVorlage::Haupt), *m_pDoc, m_Bereich);
                // The time grid's window shows two panes, one above the
                // other.
                if (fenster.m_nTyp == FensterTyp("Zr") && rahmen->GetSplitter() == nullptr) {
                    std::vector<std::unique_ptr<QWidget>> panes;
                    panes.push_back(std::make_unique<QLineEdit>());
                    panes.push_back(std::make_unique<QLineEdit>());
                    rahmen->CreateSplitter(std::move(panes), true);
                }
            });
        }
    }
    void TearDown() override
    {
        m_Bereich.closeAllSubWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const char* typ : {"Zr", "Su"}) SetFensterOeffner(FensterTyp(typ), {});
        SetFensterErlaubtFn(nullptr);
        m_Umfeld.manager->CloseAllDocuments();
        ResetFensterRecords();
    }

    // Saves the document, closes it with its frames and opens the file
    // again; the windows stay closed.
    void SpeichernUndWiederOeffnen()
    {
        const std::filesystem::path pfad = m_Umfeld.ordner / "fenster.kvn";
        ASSERT_TRUE(m_pDoc->OnSaveDocument(pfad));
        m_Bereich.closeAllSubWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_Umfeld.manager->CloseAllDocuments();
        m_pDoc = m_Umfeld.manager->OpenDocumentFile(pfad);
        ASSERT_NE(m_pDoc, nullptr);
    }

    static CStatischesFenster& Fenster(const char* typ) { return *FindStatischesFenster(FensterTyp(typ)); }
    CHorixMDIChildWnd* Rahmen(const char* typ) { return FindFensterRahmen(Fenster(typ), m_Bereich); }
    static QRect Platz(const CFenster& fenster)
    {
        return {fenster.m_nX, fenster.m_nY, fenster.m_nBreite, fenster.m_nHoehe};
    }

    CVorlagenTestUmfeld m_Umfeld{"fenster_ui", nullptr};
    QMdiArea m_Bereich;
    CHDoc* m_pDoc = nullptr;
};

TEST_F(FensterRahmenTest, FrameOpensAtStoredPlaceAndDescriptorFollowsIt)
{
    CStatischesFenster& raster = Fenster("Zr");
    raster.m_nX = 10;
    raster.m_nY = 20;
    raster.m_nBreite = 300;
    raster.m_nHoehe = 200;
    raster.Open(0);
    CHorixMDIChildWnd* rahmen = Rahmen("Zr");
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->geometry(), QRect(10, 20, 300, 200));
    EXPECT_TRUE(raster.IsOpen());
    // Opening again activates the same frame.
    raster.Open(0);
    EXPECT_EQ(m_Bereich.subWindowList().size(), 1);

    Fenster("Su").Open(0);
    ASSERT_NE(Rahmen("Su"), nullptr);
    EXPECT_EQ(m_Bereich.activeSubWindow(), Rahmen("Su"));
    m_Bereich.tileSubWindows();
    QApplication::processEvents();
    EXPECT_EQ(Platz(raster), rahmen->geometry());
    EXPECT_EQ(Platz(Fenster("Su")), Rahmen("Su")->geometry());
    EXPECT_NE(Platz(raster), QRect(10, 20, 300, 200));

    rahmen->showMinimized();
    QApplication::processEvents();
    EXPECT_NE(raster.m_nFlags & CFenster::kMinimiert, 0);
    EXPECT_TRUE(raster.IsOpen());
    rahmen->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(raster.m_nFlags & CFenster::kMinimiert, 0);

    const QRect getiled = Rahmen("Su")->geometry();
    Rahmen("Su")->close();
    QApplication::processEvents();
    EXPECT_FALSE(Fenster("Su").IsOpen());
    EXPECT_EQ(Platz(Fenster("Su")), getiled);
}

TEST_F(FensterRahmenTest, ArrangementReopensClosedFramesActiveOneLast)
{
    Fenster("Zr").m_nBreite = 320;
    Fenster("Zr").m_nHoehe = 240;
    Fenster("Zr").Open(0);
    Fenster("Su").Open(0);
    m_Bereich.tileSubWindows();
    QApplication::processEvents();
    const QRect raster = Rahmen("Zr")->geometry();
    const QRect schule = Rahmen("Su")->geometry();
    Fenster("Zr").m_nFlags |= CFenster::kAktiv;

    CScreenSet set;
    set.ApplyAll(CScreenSet::kSammeln);
    ASSERT_EQ(set.m_aEintraege.size(), 2u);
    m_Bereich.closeAllSubWindows();
    QApplication::processEvents();
    EXPECT_TRUE(m_Bereich.subWindowList().isEmpty());

    set.ApplyAll(CScreenSet::kWiederherstellen | CScreenSet::kOffenLoeschen | CScreenSet::kOhneAktive);
    ASSERT_EQ(m_Bereich.subWindowList().size(), 1);
    EXPECT_NE(Rahmen("Su"), nullptr);
    set.ApplyAll(CScreenSet::kWiederherstellen | CScreenSet::kOffenLoeschen | CScreenSet::kNurAktive);
    ASSERT_EQ(m_Bereich.subWindowList().size(), 2);
    EXPECT_EQ(m_Bereich.activeSubWindow(), Rahmen("Zr"));
    EXPECT_EQ(Rahmen("Zr")->geometry(), raster);
    EXPECT_EQ(Rahmen("Su")->geometry(), schule);

    // Applied to a window that is open, the entry moves it back.
    Rahmen("Su")->setGeometry(5, 5, 200, 150);
    set.ApplyAll(CScreenSet::kWiederherstellen | CScreenSet::kOffenLoeschen | CScreenSet::kOhneAktive);
    EXPECT_EQ(m_Bereich.subWindowList().size(), 2);
    EXPECT_EQ(Rahmen("Su")->geometry(), schule);
}

TEST_F(FensterRahmenTest, FramesClosedByTheProgramStayOpenForTheArrangement)
{
    Fenster("Zr").Open(0);
    Fenster("Su").Open(0);
    SetRahmenBleibenOffen(true);
    m_Bereich.closeAllSubWindows();
    QApplication::processEvents();
    SetRahmenBleibenOffen(false);
    EXPECT_TRUE(m_Bereich.subWindowList().isEmpty());
    EXPECT_TRUE(Fenster("Zr").IsOpen());
    EXPECT_TRUE(Fenster("Su").IsOpen());
    CScreenSet set;
    set.ApplyAll(CScreenSet::kSammeln);
    EXPECT_EQ(set.m_aEintraege.size(), 2u);
}

TEST_F(FensterRahmenTest, SavedFileReopensItsOpenFramesInPlace)
{
    Fenster("Zr").m_nX = 40;
    Fenster("Zr").m_nY = 30;
    Fenster("Zr").m_nBreite = 350;
    Fenster("Zr").m_nHoehe = 250;
    Fenster("Zr").Open(0);
    Fenster("Su").Open(0);
    Rahmen("Su")->close();
    QApplication::processEvents();
    SpeichernUndWiederOeffnen();
    EXPECT_TRUE(Fenster("Zr").IsOpen());
    EXPECT_FALSE(Fenster("Su").IsOpen());
    AktiveFensterOeffnen();
    ASSERT_EQ(m_Bereich.subWindowList().size(), 1);
    EXPECT_EQ(Rahmen("Zr")->geometry(), QRect(40, 30, 350, 250));
}

TEST_F(FensterRahmenTest, PaneSizesAndTheActiveWindowSurviveTheFile)
{
    m_Bereich.resize(900, 900);
    Fenster("Zr").m_nBreite = 400;
    Fenster("Zr").m_nHoehe = 700;
    Fenster("Su").Open(0);
    Fenster("Zr").Open(0);
    QApplication::processEvents();
    QSplitter* splitter = Rahmen("Zr")->GetSplitter();
    ASSERT_NE(splitter, nullptr);
    const int gesamt = splitter->sizes()[0] + splitter->sizes()[1];
    splitter->setSizes({gesamt / 3, gesamt - gesamt / 3});
    const std::int32_t oben = Rahmen("Zr")->PaneGroessen()[0];
    ASSERT_GT(oben, 0);
    m_Bereich.setActiveSubWindow(Rahmen("Zr"));

    // The save takes the pane sizes the user left and names the active
    // window as the start window.
    SpeichernUndWiederOeffnen();
    EXPECT_EQ(FensterTypText(TheKopfWerte().m_nStartFensterTyp), "Zr");
    EXPECT_EQ(Fenster("Zr").m_aPane[0], oben);
    AktiveFensterOeffnen();
    ASSERT_EQ(m_Bereich.subWindowList().size(), 2);
    EXPECT_EQ(m_Bereich.activeSubWindow(), Rahmen("Zr"));
    QApplication::processEvents();
    EXPECT_NEAR(Rahmen("Zr")->PaneGroessen()[0], oben, 1);

    // With no window active the start window is empty.
    m_Bereich.closeAllSubWindows();
    QApplication::processEvents();
    SpeichernUndWiederOeffnen();
    EXPECT_EQ(FensterTypText(TheKopfWerte().m_nStartFensterTyp), "  ");
}

TEST_F(FensterRahmenTest, MinimisedFrameComesBackAtItsIconPosition)
{
    Fenster("Zr").m_nBreite = 300;
    Fenster("Zr").m_nHoehe = 200;
    Fenster("Zr").Open(0);
    CHorixMDIChildWnd* rahmen = Rahmen("Zr");
    QApplication::processEvents();
    const std::array<std::int32_t, 4> panes = rahmen->PaneGroessen();
    EXPECT_GT(panes[0], 0);
    rahmen->showMinimized();
    QApplication::processEvents();
    rahmen->move(120, 400);  // the user moves the icon
    QApplication::processEvents();
    EXPECT_NE(Fenster("Zr").m_nFlags & CFenster::kMinimiert, 0);
    EXPECT_EQ(Fenster("Zr").m_nMinX, 120);
    EXPECT_EQ(Fenster("Zr").m_nMinY, 400);

    // Saved and closed while minimised, the window keeps its pane sizes.
    SpeichernUndWiederOeffnen();
    EXPECT_EQ(Fenster("Zr").m_aPane, panes);
    ASSERT_NE(Fenster("Zr").m_nFlags & CFenster::kMinimiert, 0);
    AktiveFensterOeffnen();
    ASSERT_NE(Rahmen("Zr"), nullptr);
    EXPECT_TRUE(Rahmen("Zr")->isMinimized());
    EXPECT_EQ(Rahmen("Zr")->pos(), QPoint(120, 400));

    // Opened by the user rather than from the file, the window forgets it
    // was minimised.
    Rahmen("Zr")->close();
    QApplication::processEvents();
    Fenster("Zr").m_nFlags |= CFenster::kMinimiert;
    Fenster("Zr").Open(0);
    EXPECT_FALSE(Rahmen("Zr")->isMinimized());
    EXPECT_EQ(Fenster("Zr").m_nMinX, -1);
}

}  // namespace
