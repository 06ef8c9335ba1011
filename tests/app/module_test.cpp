// The core folders' modules and the shell's own: loaded in the application's order and unloaded,
// twice in one process, they leave the register as empty as they found it.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/appmodul.h"
#include "app/dbbefehle.h"
#include "app/kernmodule.h"
#include "base/modulliste.h"
#include "base/programm.h"
#include "calendar/calendarmodul.h"
#include "calendar/fenster_ferien.h"
#include "calendar/fensterfpa.h"
#include "courses/coursesmodul.h"
#include "courses/kopplung_fenster.h"
#include "courses/kursstud_fenster.h"
#include "document/fensterliste.h"
#include "input/fenster_stammdat.h"
#include "input/fenster_ufolg.h"
#include "input/fenster_untmatrix.h"
#include "input/fenster_zeitwunschminut.h"
#include "input/inputmodul.h"
#include "document/nachladendienste.h"
#include "model/klausurdatei.h"
#include "model/vertretungsdatei.h"
#include "optimiser/fenster_gewichtung.h"
#include "optimiser/optimisermodul.h"
#include "planning/fenster_diagnose.h"
#include "planning/planningmodul.h"
#include "support/dienstsicherung.h"
#include "timetable/fenster_stpeinst.h"
#include "timetable/timetablemodul.h"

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

// A window descriptor that left the document: its owner's module puts it
// among the static descriptors, and unloading the module brings back the
// plain descriptor of the type.
struct DeskriptorFall {
    const char* typ;
    std::vector<std::unique_ptr<IModul>> (*module)();  // the owner's, after those it needs
    bool (*eigen)();     // the owner's descriptor is in place
    void (*einsetzen)();  // puts it in as the test main did
};

template <class... M>
std::vector<std::unique_ptr<IModul>> Modul()
{
    std::vector<std::unique_ptr<IModul>> module;
    (module.push_back(std::make_unique<M>()), ...);
    return module;
}

TEST(KernModule, AnOwnersModulePutsItsDescriptorInAndTakesItBack)
{
    const DeskriptorFall faelle[] = {
        {"Fp", &Modul<CCalendarModul>, [] { return GetFensterFpa() != nullptr; }, &FpaFensterAnmelden},
        {"Fe", &Modul<CCalendarModul>, [] { return GetFerienFenster() != nullptr; }, &FerienDeskriptorEinsetzen},
        {"Gw", &Modul<COptimiserModul>, [] { return GetGewichtungFenster() != nullptr; }, &GewichtungDeskriptorEinsetzen},
        {"Se", &Modul<CPlanningModul, CTimetableModul>, [] { return GetStpEinstFenster() != nullptr; }, &StpEinstDeskriptorEinsetzen},
        {"ME", &Modul<CInputModul>, [] { return GetStammdatFenster() != nullptr; }, &InputDeskriptorenEinsetzen},
        {"Uf", &Modul<CInputModul>, [] { return GetUFolgFenster() != nullptr; }, &InputDeskriptorenEinsetzen},
        {"UM", &Modul<CInputModul>, [] { return GetUntMatrixFenster() != nullptr; }, &InputDeskriptorenEinsetzen},
        {"ZM", &Modul<CInputModul>, [] { return GetZeitwunschMinutFenster() != nullptr; }, &InputDeskriptorenEinsetzen},
        {"Di", &Modul<CPlanningModul>, [] { return GetDiagnoseFenster() != nullptr; }, &DiagnoseDeskriptorEinsetzen},
        {"Kb", &Modul<CCoursesModul>, [] { return GetKbdFenster() != nullptr; }, nullptr},
    };
    CDienstRegister& dienste = TheDienste();
    for (const DeskriptorFall& fall : faelle) {
        SCOPED_TRACE(fall.typ);
        const bool vorher = fall.eigen();
        dienste.Zuruecksetzen(CDienstRegister::CStand{});
        StatischesFensterZuruecknehmen(FensterTyp(fall.typ));
        ASSERT_FALSE(fall.eigen()) << "the plain descriptor without the module";
        {
            CModulListe liste(dienste);
            liste.Laden(fall.module());
            EXPECT_TRUE(fall.eigen());
            ASSERT_NE(FindStatischesFenster(FensterTyp(fall.typ)), nullptr);
        }
        EXPECT_FALSE(fall.eigen()) << "unloading brings back the plain descriptor";
        const CStatischesFenster* schlicht = FindStatischesFenster(FensterTyp(fall.typ));
        ASSERT_NE(schlicht, nullptr);
        EXPECT_EQ(schlicht->m_nTyp, FensterTyp(fall.typ));
        if (vorher && fall.einsetzen != nullptr) fall.einsetzen();
    }
}

}  // namespace
