// Every module of a start with a window, the interface's and the core
// folders', in the application's order: loaded and unloaded twice in one
// process, they leave the register as empty as they found it.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>

#include "app/appmodul.h"
#include "app/dbbefehle.h"
#include "document/befehlsweg.h"
#include "app/kernmodule.h"
#include "courses/ui/kbd_rahmen.h"
#include "app/ui/anwendungmodule.h"
#include "app/ui/mainframe.h"
#include "app/ui/shellmodule.h"
#include "base/happ.h"
#include "database/dbsitzungdienste.h"
#include "document/ui/hauptfenster.h"
#include "report/klausurdruck.h"
#include "base/modulliste.h"
#include "base/programm.h"
#include "planning/meldliste.h"
#include "report/listenkatalog.h"
#include "courses/coursesbefehle.h"

namespace {

// The subject-time list of the list catalogue, whose print dialog grid/ui registers.
constexpr int kFachZeitListe = 6;

TEST(ShellModule, LoadAndUnloadTwiceLeavesTheRegisterEmpty)
{
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    CDienstRegister& dienste = TheDienste();
    // From an empty register (the test's end puts back what the test main
    // registered).
    dienste.Zuruecksetzen(CDienstRegister::CStand{});
    ASSERT_EQ(dienste.AnzahlBesetzt(), 0u);

    CDbShell dbShell;
    for (int runde = 0; runde < 2; ++runde) {
        {
            CModulListe liste(dienste);
            liste.Laden(ShellModule());
            liste.Laden(KernModule());
            liste.Laden(std::make_unique<CAppModul>(dbShell, [] {}, [] {}));
            EXPECT_GT(dienste.AnzahlBesetzt(), 60u);
            EXPECT_TRUE(HatKatalogBericht(kFachZeitListe));
            EXPECT_TRUE(static_cast<bool>(GetMeldFensterOeffner()));
            // A window's opener runs through the modules' commands.
            EXPECT_TRUE(ModulBefehle().HatHandler(befehl::kKbdBefehl));
        }
        EXPECT_EQ(dienste.AnzahlBesetzt(), 0u) << "round " << runde;
        EXPECT_FALSE(HatKatalogBericht(kFachZeitListe));
        EXPECT_FALSE(static_cast<bool>(GetMeldFensterOeffner()));
        EXPECT_FALSE(ModulBefehle().HatHandler(befehl::kKbdBefehl));
    }
}

// The main window's own modules and those the interface object loads with
// it: twice a window with them, and the register is as empty as before.
TEST(ShellModule, TheMainWindowsModulesGoWithIt)
{
    CDienstRegister& dienste = TheDienste();
    dienste.Zuruecksetzen(CDienstRegister::CStand{});
    ASSERT_EQ(dienste.AnzahlBesetzt(), 0u);
    CHApp app;
    for (int runde = 0; runde < 2; ++runde) {
        {
            CMainFrame frame(app);
            EXPECT_EQ(Hauptfenster(), &frame);
            EXPECT_NE(dienste.Get<IDbLoginDialog>(), nullptr);
            EXPECT_NE(dienste.Get<IDbZeitgeber>(), nullptr);
            CModulListe liste(dienste);
            liste.Laden(AnwendungFensterModule(frame));
            EXPECT_NE(GetKlausurDruckDialog(), nullptr);
        }
        EXPECT_EQ(dienste.AnzahlBesetzt(), 0u) << "round " << runde;
        EXPECT_EQ(Hauptfenster(), nullptr);
    }
}

}  // namespace
