// The core folders' modules and the shell's own: loaded in the application's order and unloaded,
// twice in one process, they leave the register as empty as they found it.

#include <gtest/gtest.h>

#include <memory>

#include "app/appmodul.h"
#include "app/dbbefehle.h"
#include "app/kernmodule.h"
#include "base/modulliste.h"
#include "base/programm.h"
#include "courses/kopplung_fenster.h"
#include "courses/kursstud_fenster.h"
#include "document/nachladendienste.h"
#include "model/klausurdatei.h"
#include "model/vertretungsdatei.h"
#include "support/dienstsicherung.h"

namespace {

TEST(KernModule, LoadAndUnloadTwiceLeavesTheRegisterEmpty)
{
    CDienstRegister& dienste = TheDienste();
    // From an empty register (the test's end puts back what the test main
    // registered).
    dienste.Zuruecksetzen(CDienstRegister::CStand{});
    ASSERT_EQ(dienste.AnzahlBesetzt(), 0u);
    INachLadenDienste* const grundNachLaden = &NachLadenDienste();
    const bool kursFensterVorher = GetKbdFenster() != nullptr;

    CDbShell dbShell;
    for (int runde = 0; runde < 2; ++runde) {
        {
            CModulListe liste(dienste);
            liste.Laden(KernModule());
            liste.Laden(std::make_unique<CAppModul>(dbShell, [] {}, [] {}));
            EXPECT_GT(dienste.AnzahlBesetzt(), 20u);
            EXPECT_NE(GetVertretungsDatei(), nullptr);
            EXPECT_NE(GetKlausurDatei(), nullptr);
            EXPECT_NE(GetKbdFenster(), nullptr);
            EXPECT_NE(GetFensterKursStud(), nullptr);
            EXPECT_NE(&NachLadenDienste(), grundNachLaden) << "the post-load chain is in place";
        }
        EXPECT_EQ(dienste.AnzahlBesetzt(), 0u) << "round " << runde;
        EXPECT_EQ(GetVertretungsDatei(), nullptr);
        EXPECT_EQ(&NachLadenDienste(), grundNachLaden);
        EXPECT_EQ(GetKbdFenster() != nullptr, kursFensterVorher) << "the course windows' descriptors go with the module";
    }
}

}  // namespace
