// The main window's AutoInfo side: a due output reported from another
// thread reaches the interface thread, asks there and runs through the
// output's guards; at the close request it runs at once.

#include <gtest/gtest.h>

#include <thread>

#include <QCoreApplication>

#include "app/ui/autoinfo_rahmen.h"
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
