// The main window's AutoInfo side: a due output reported from another
// thread reaches the interface thread, asks there and runs through the
// output's guards; at the close request it runs at once.

#include <gtest/gtest.h>

#include <thread>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "app/ui/autoinfo_rahmen.h"
#include "base/ui/fortschrittdlg.h"
#include "publishing/infoausgabe.h"
#include "support/testenv.h"

namespace {

class AutoInfoRahmenTest : public ::testing::Test {
protected:
    void SetUp() override { testenv::Meldungen().Clear(); }
    void TearDown() override
    {
        testenv::Meldungen().antwort = IDOK;
        testenv::Meldungen().Clear();
        TheInfoAusgabe().Reset();
    }
};

TEST_F(AutoInfoRahmenTest, QuestionOnTheInterfaceThreadAndLockedOutput)
{
    int gefragt = 0;
    CAutoInfoRahmen rahmen(nullptr, [&gefragt] {
        ++gefragt;
        return true;  // locked: the output does nothing
    });
    testenv::Meldungen().antwort = IDNO;
    std::thread([&rahmen] { rahmen.AutoInfoMelden(kAutoInfoStatisch, true); }).join();
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());  // nothing before the queue runs
    QCoreApplication::processEvents();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("Statische HTML-Ausgabe erzeugen ?"), std::string::npos);
    EXPECT_EQ(gefragt, 0);  // answered No

    testenv::Meldungen().antwort = IDYES;
    rahmen.AutoInfoMelden(kAutoInfoMonitor, true);
    QCoreApplication::processEvents();
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("Monitor HTML-Ausgabe erzeugen ?"), std::string::npos);
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(rahmen.OnAutoInfo(0, 0), 1);

    // The close request runs its output before returning.
    TheInfoAusgabe().AutoInfoMonitor()[CInfoAusgabe::kBeimSchliessen] = 1;
    rahmen.BeimSchliessen();
    EXPECT_EQ(gefragt, 3);
}

// The run shows the progress window with Cancel; Cancel leaves the
// profiles after the one being written.
TEST_F(AutoInfoRahmenTest, ProgressWindowAndItsCancel)
{
    testenv::SetSchuljahr(20240902, 20250630);
    CInfoAusgabe& info = TheInfoAusgabe();
    for (int i : {0, 1, 2}) info.Monitor(i).m_nZustand = 2;  // active without a folder: 40019 each
    QWidget owner;
    CAutoInfoRahmen rahmen(&owner, [] { return false; });
    const auto fenster = [&owner]() -> CFortschrittDlg* {
        const auto alle = owner.findChildren<CFortschrittDlg*>();
        return alle.isEmpty() ? nullptr : alle.front();
    };

    bool sichtbar = false;
    QTimer::singleShot(0, [&] { sichtbar = fenster() != nullptr && fenster()->isVisible(); });
    EXPECT_EQ(rahmen.OnAutoInfo(2, 0), 0);
    EXPECT_TRUE(sichtbar);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 3U);
    QPointer<CFortschrittDlg> dlg = fenster();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Text()->text(), QStringLiteral("Stat. HTML"));
    EXPECT_EQ(dlg->Abbrechen()->text(), QStringLiteral("Abbrechen"));
    EXPECT_FALSE(dlg->isVisible());  // the run ended it
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dlg, nullptr);

    testenv::Meldungen().Clear();
    QTimer::singleShot(0, [&] {
        if (CFortschrittDlg* offen = fenster()) offen->Abbrechen()->click();
    });
    EXPECT_EQ(rahmen.OnAutoInfo(2, 0), 0);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(info.AutoInfoMonitor()[CInfoAusgabe::kBusy], 0);
    testenv::SetSchuljahr(0, 0);
}

}  // namespace

#include "app/ui/mainframe.h"
#include "support/anwendung_testplattform.h"
#include "support/ui/programmstart.h"

namespace {

TEST(InfoSessionTitel, SessionNameGoesInFrontOfTheTitle)
{
    CProgrammTestStart start(AnwendungTestPlattform(testenv::FreshDir("infosession")), {"schule.kvn,SESSION=Halle"});
    EXPECT_FALSE(start.anwendung.IsInfoModus());
    CMainFrame frame(start.app);
    frame.UpdateFrameTitel("schule.kvn");
    EXPECT_EQ(frame.windowTitle().toStdString(), std::string("Halle ") + CHApp::ProgramTitle() + " - schule.kvn");
}

}  // namespace
