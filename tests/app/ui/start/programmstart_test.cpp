// The main window of a start as the program makes it: its menus hold the
// items of the commands whose records the core modules hand over when they
// load, after the main window was made.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/ui/hauptmenue.h"
#include "app/ui/mainframe.h"
#include "base/standardbefehle.h"
#include "planning/planningbefehle.h"
#include "support/anwendung_testplattform.h"
#include "support/testenv.h"
#include "support/ui/programmstart.h"

namespace testenv {
void SetRunDir(const std::filesystem::path& dir);
}

namespace {

namespace fs = std::filesystem;

TEST(ProgrammStart, TheMenuHoldsTheItemsOfTheCoreModulesCommands)
{
    const fs::path ordner = testenv::FreshDir("programmstart");
    const fs::path schule = ordner / "demo.kvn";
    fs::copy_file(testenv::DemoDatei(), schule);
    CProgrammTestStart start(AnwendungTestPlattform(ordner), {schule.string()});
    ASSERT_TRUE(start.anwendung.InitInstance(start.ui));
    CMainFrame* frame = start.ui.Hauptfenster();
    ASSERT_NE(frame, nullptr);
    // A planning command and two of the shell's own.
    EXPECT_NE(frame->Menue().Aktion(befehl::kTotalDiagnose), nullptr);
    EXPECT_NE(frame->Menue().Aktion(befehl::kSpeichern), nullptr);
    EXPECT_NE(frame->Menue().Aktion(befehl::kNeu), nullptr);
    frame->close();
    EXPECT_EQ(start.anwendung.ExitInstance(start.ui), 0);
}

}  // namespace

// A main of its own: the shared test main registers the folders' command
// records before any test, which would hide a menu built before the modules
// hand theirs over.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::string vorlage = (fs::temp_directory_path() / "horix-start-XXXXXX").string();
    if (mkdtemp(vorlage.data()) == nullptr) return 1;
    const fs::path runDir = vorlage;
    testenv::SetRunDir(runDir);
    fs::create_directories(runDir / "config");
    setenv("HORIX_CONFIG_DIR", (runDir / "config").c_str(), 1);
    fs::create_directories(runDir / "home");
    setenv("HOME", (runDir / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (runDir / "home" / ".config").c_str(), 1);
    setenv("XDG_DATA_HOME", (runDir / "home" / ".local" / "share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (runDir / "home" / ".cache").c_str(), 1);
    const int ergebnis = RUN_ALL_TESTS();
    std::error_code ignoriert;
    fs::remove_all(runDir, ignoriert);
    return ergebnis;
}
