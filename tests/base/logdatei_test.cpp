#include "base/logdatei.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/happ.h"
#include "einstellungstest.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

using einstellungstest::Lesen;
using einstellungstest::Schreiben;

namespace {

const std::string kKopf = "kv-Horix 2007 Mar 22 2006\r\n\r\nCHApp::CHApp()\r\n";

class LogDateiTest : public ::testing::Test {
protected:
    LogDateiTest()
    {
        fs::create_directories(plattform.konfigOrdner);
        unsetenv("PRINTER");
    }

    // The switches in "horix.ini" of the config folder.
    void Schalter(const std::string& zeilen) { Schreiben(plattform.konfigOrdner / "horix.ini", "[Settings]\r\n" + zeilen); }

    // Every file below the test folder except the switch file.
    int AnzahlDateien() const
    {
        int anzahl = 0;
        for (const auto& eintrag : fs::recursive_directory_iterator(basis)) {
            if (eintrag.is_regular_file() && eintrag.path().filename() != "horix.ini") ++anzahl;
        }
        return anzahl;
    }

    fs::path basis = testenv::FreshDir("logdatei");
    CPlattformAngaben plattform = einstellungstest::Plattform(basis);
};

}  // namespace

TEST_F(LogDateiTest, NoFileIsCreatedOrDeletedWithoutAMode)
{
    // Missing, 0 or less: off. 5 and more: on, but without a file.
    const struct {
        std::string schalter;
        int logging;
    } faelle[] = {{"", 0}, {"LogMode=0\r\n", 0}, {"LogMode=-2\r\n", 0}, {"LogMode=7\r\n", 1}};
    Schreiben(plattform.arbeitsOrdner / "horix.log", "alt\r\n");
    for (const auto& fall : faelle) {
        Schalter(fall.schalter);
        CHApp app(plattform);
        EXPECT_EQ(app.m_bLogging, fall.logging) << fall.schalter;
        WriteLogLine("CHApp::InitInstance() 10");
        EXPECT_EQ(AnzahlDateien(), 1) << fall.schalter;
        EXPECT_EQ(Lesen(plattform.arbeitsOrdner / "horix.log"), "alt\r\n") << fall.schalter;
    }
}

TEST_F(LogDateiTest, FileByMode)
{
    const struct {
        std::string schalter;
        fs::path datei;
    } faelle[] = {
        {"LogMode=1\r\n", plattform.arbeitsOrdner / "horix.log"},
        {"LogMode=2\r\n", plattform.konfigOrdner / "horix.log"},
        {"LogMode=3\r\n", plattform.ProgrammOrdner() / "horix.log"},
        {"LogMode=4\r\n", plattform.arbeitsOrdner / "horix.log"},
        {"LogMode=4\r\nLogFile=c:\\logs\\mein.log\r\n", plattform.konfigOrdner / "logs" / "mein.log"},
        {"LogMode=4\r\nLogFile=" + (basis / "x.log").string() + "\r\n", basis / "x.log"},
    };
    fs::create_directories(plattform.konfigOrdner / "logs");
    for (const auto& fall : faelle) {
        Schalter(fall.schalter);
        {
            CHApp app(plattform);
            EXPECT_EQ(app.m_bLogging, 1);
            WriteLogLine("CHApp::InitInstance() 10");
        }
        WriteLogLine("after the application object: not written");
        EXPECT_EQ(Lesen(fall.datei), kKopf + "CHApp::InitInstance() 10\r\n") << fall.schalter;
        EXPECT_EQ(AnzahlDateien(), 1) << fall.schalter;
        fs::remove(fall.datei);
    }
}

TEST_F(LogDateiTest, PrinterLineAndOldLines)
{
    setenv("PRINTER", "Laser,winspool,Ne00:", 1);
    Schalter("LogMode=1\r\n");
    const fs::path log = plattform.arbeitsOrdner / "horix.log";
    Schreiben(log, "vorher\r\n");
    {
        CHApp app(plattform);  // DelLogFile 1 by default: the old lines go
    }
    EXPECT_EQ(Lesen(log), "kv-Horix 2007 Mar 22 2006\r\nLaser,winspool,Ne00:\r\nCHApp::CHApp()\r\n");
    unsetenv("PRINTER");

    Schalter("LogMode=1\r\nDelLogFile=0\r\n");
    Schreiben(log, "vorher\r\n");
    {
        CHApp app(plattform);
    }
    EXPECT_EQ(Lesen(log), "vorher\r\n" + kKopf);
}

TEST_F(LogDateiTest, LineIsLostWhileAnotherHolderLocksTheFile)
{
    Schalter("LogMode=1\r\n");
    const fs::path log = plattform.arbeitsOrdner / "horix.log";
    CHApp app(plattform);
    const int fd = ::open(log.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    WriteLogLine("verloren");
    ::close(fd);
    WriteLogLine("geschrieben");
    EXPECT_EQ(Lesen(log), kKopf + "geschrieben\r\n");
}

TEST_F(LogDateiTest, UnwritableFileIsIgnored)
{
    Schalter("LogMode=4\r\nLogFile=" + (basis / "fehlt" / "x.log").string() + "\r\n");
    CHApp app(plattform);
    WriteLogLine("nirgends");
    EXPECT_FALSE(fs::exists(basis / "fehlt"));
}
