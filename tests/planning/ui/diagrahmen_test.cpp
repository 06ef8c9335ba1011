// The diagnosis list windows: one window per key, the column order and the
// rectangle kept in the views settings, selecting entries after sorting,
// the status line, refresh and copy.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "planning/ui/diagrahmen.h"
#include "app/ui/mainframe.h"
#include "app/ui/vorlagendialog.h"
#include "base/happ.h"
#include "grid/ui/vsflexgrid.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/unt.h"
#include "planning/ui/diagview.h"
#include "support/vorlagen_testapp.h"

namespace {

class CStatusDiagView : public CDiagView {
public:
    explicit CStatusDiagView(QWidget* parent) : CDiagView(nullptr, parent)
    {
        m_strTitel = "Befund";
        m_bStatus = true;
        m_bRefresh = true;
    }
};

class DiagRahmenTest : public ::testing::Test {
protected:
    DiagRahmenTest()
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_Umfeld.manager->OnFileNew();
        DiagFensterAnmelden();
        m_Frame.show();
        m_Kla[0].m_strName = "5a";
        m_Kla[1].m_strName = "3b";
        m_Kla[2].m_strName = "4c";
        for (int i = 0; i < 3; ++i) m_Unt[i].m_nNummer = 10 + i;
    }
    ~DiagRahmenTest() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_Umfeld.manager->CloseAllDocuments();
        DiagFensterAbmelden();
        TheDaten().m_pAktUnt = nullptr;
    }

    std::unique_ptr<CDiagItemList> Liste()
    {
        auto liste = std::make_unique<CDiagItemList>();
        for (int i = 0; i < 3; ++i) liste->Add(std::make_unique<CDiagItem>(i, 100 + i, &m_Unt[i], &m_Kla[i]));
        return liste;
    }
    CDiagWnd* Oeffnen(int key, bool status = false)
    {
        auto liste = Liste();
        QWidget* rahmen = status ? OpenDiagWnd([](QWidget* r) { return new CStatusDiagView(r); }, liste, key)
                                 : OpenDiagWnd([](QWidget* r) { return new CDiagView(nullptr, r); }, liste, key);
        EXPECT_EQ(liste, nullptr);
        return qobject_cast<CDiagWnd*>(rahmen);
    }
    int Fenster() const { return static_cast<int>(m_Frame.MdiArea()->subWindowList().size()); }

    CVorlagenDialog m_Dialog;
    CVorlagenTestUmfeld m_Umfeld{"diagrahmen", &m_Dialog};
    CMainFrame m_Frame{*m_Umfeld.app};
    std::array<CKla, 3> m_Kla;
    std::array<CUnt, 3> m_Unt;
};

TEST_F(DiagRahmenTest, ASecondWindowOfTheSameKeyReplacesTheFirst)
{
    CDiagWnd* erster = Oeffnen(7);
    ASSERT_NE(erster, nullptr);
    EXPECT_EQ(Fenster(), 1);
    CDiagWnd* zweiter = Oeffnen(7);
    ASSERT_NE(zweiter, nullptr);
    EXPECT_EQ(Fenster(), 1);
    EXPECT_EQ(m_Frame.MdiArea()->subWindowList().front(), zweiter);
    ASSERT_NE(Oeffnen(8), nullptr);
    EXPECT_EQ(Fenster(), 2);
}

TEST_F(DiagRahmenTest, WithoutARegisteredShellNothingOpensAndTheCallerKeepsTheList)
{
    DiagFensterAbmelden();
    auto liste = Liste();
    EXPECT_EQ(OpenDiagWnd([](QWidget* r) { return new CDiagView(nullptr, r); }, liste, 1), nullptr);
    EXPECT_NE(liste, nullptr);
}

TEST_F(DiagRahmenTest, AMovedColumnAndTheRectangleComeBackInTheNextWindow)
{
    CDiagWnd* rahmen = Oeffnen(1);
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->geometry(), QRect(50, 50, 350, 550));
    CVSFlexGrid& grid = rahmen->GetAnsicht()->Grid();
    EXPECT_EQ(grid.GetTextMatrix(0, 4), "Element");
    ASSERT_TRUE(grid.SpalteZiehen(4, 1));
    EXPECT_EQ(grid.GetTextMatrix(0, 1), "Element");
    rahmen->setGeometry(20, 30, 300, 200);
    delete rahmen;
    const CHApp& app = *CHApp::Get();
    EXPECT_EQ(app.GetSettingString("ErrorWin", "DiagColOrder", "", 3), "0234156789:;<=>?@ABC");
    EXPECT_EQ(app.GetSettingString("ErrorWin", "WinSize", "", 3), "20,30,320,230");

    CDiagWnd* wieder = Oeffnen(1);
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(wieder->GetAnsicht()->Grid().GetTextMatrix(0, 1), "Element");
    EXPECT_EQ(wieder->GetAnsicht()->Grid().GetTextMatrix(1, 1), "5a");
    EXPECT_EQ(wieder->geometry(), QRect(20, 30, 300, 200));
}

TEST_F(DiagRahmenTest, AClickAfterSortingSelectsTheEntryNamedInTheRow)
{
    CDiagWnd* rahmen = Oeffnen(1);
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGrid& grid = rahmen->GetAnsicht()->Grid();
    ASSERT_TRUE(grid.KopfKlick(4));  // sorted by the element: 3b, 4c, 5a
    EXPECT_EQ(grid.GetTextMatrix(1, 4), "3b");
    grid.SetRow(1);
    grid.SetMausZelle(1, 2);
    emit grid.klick();
    EXPECT_EQ(TheDaten().m_pAktUnt, &m_Unt[1]);
    EXPECT_EQ(TheDaten().GetAktElement('K'), &m_Kla[1]);
    // the heading row does nothing
    TheDaten().m_pAktUnt = nullptr;
    grid.SetMausZelle(0, 2);
    emit grid.klick();
    EXPECT_EQ(TheDaten().m_pAktUnt, nullptr);
}

TEST_F(DiagRahmenTest, StatusLineRefreshAndCopy)
{
    CDiagWnd* rahmen = Oeffnen(3, true);
    ASSERT_NE(rahmen, nullptr);
    CDiagView& view = *rahmen->GetAnsicht();
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Befund"));
    auto* status = view.findChild<QLabel*>(QStringLiteral("16217"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), QStringLiteral("Fehleranzahl: 3"));
    EXPECT_EQ(view.findChild<QPushButton*>(QStringLiteral("16213"))->text(), QStringLiteral("&Aktualisieren"));
    CVSFlexGrid& grid = view.Grid();
    grid.ListenKlick(2, false);
    EXPECT_EQ(view.KopierText(), "Nr\tKategorie\tFehler\tUnt.\tElement\n2\t1\t101\t11\t3b\n");
    view.findChild<QPushButton*>(QStringLiteral("16213"))->click();
    EXPECT_EQ(status->text(), QStringLiteral("Fehleranzahl: 0"));
    EXPECT_EQ(grid.GetRows(), 1);
    view.findChild<QPushButton*>(QStringLiteral("1"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Fenster(), 0);
}

}  // namespace
