// The commands the main frame no longer registers itself: each runs through
// the main frame's command walk while the module that owns it is loaded and
// is gone when the module unloads; no two modules and not the main frame
// itself answer the same command, so the order of loading decides nothing.
#include <gtest/gtest.h>

#include <QWidget>

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/dbbefehle.h"
#include "app/difbefehle.h"
#include "app/ui/appbefehle.h"
#include "app/ui/appuimodul.h"
#include "app/ui/mainframe.h"
#include "app/ui/shellmodule.h"
#include "document/befehle.h"
#include "base/happ.h"
#include "base/modulliste.h"
#include "base/programm.h"
#include "courses/ui/coursesuimodul.h"
#include "grid/ui/spaltengrid.h"
#include "interfaces/austria/austriabefehle.h"
#include "interfaces/austria/ui/austriauimodul.h"
#include "interfaces/estat/estatbefehle.h"
#include "interfaces/estat/ui/estatuimodul.h"
#include "interfaces/germany/germanybefehle.h"
#include "interfaces/germany/ui/germanyuimodul.h"
#include "interfaces/other/otherbefehle.h"
#include "interfaces/other/ui/otheruimodul.h"
#include "input/ui/inputuimodul.h"
#include "interfaces/ui/interfacesuimodul.h"
#include "optimiser/optsteuerung.h"
#include "optimiser/ui/optimiseruimodul.h"
#include "planning/ui/planninguimodul.h"
#include "publishing/ui/publishinguimodul.h"
#include "settings/ui/settingsuimodul.h"
#include "substitution/ui/substitutionuimodul.h"
#include "timetable/ui/timetableuimodul.h"
#include "views/ui/viewsuimodul.h"
#include "views/maskeoeffnen_vtr.h"
#include "document/neuesdokument.h"
#include "publishing/publishingbefehle.h"
#include "substitution/substitutionbefehle.h"

namespace {


struct SModulBefehle {
    std::string name;
    std::function<std::unique_ptr<IModul>()> modul;
    std::vector<int> befehle;
};

std::vector<int> AppBefehle()
{
    std::vector<int> befehle{befehl::kRueckgaengig, befehl::kAenderungsListe, befehl::kDbModellSchreiben,
                             befehl::kExportAltFormat, befehl::kAlleFensterSchliessen, befehl::kBenutzer,
                             CMainFrame::kOptimierung,
                             befehl::kSupportDaten, befehl::kDiverseEinstellungen, befehl::kNeuesSchuljahr, befehl::kListenAuswahl, befehl::kElementFenster};  // support archive, settings, new year, lists, element window
    for (const SDifBefehl& dif : DifBefehle()) befehle.push_back(dif.befehl);
    for (const SDifArtBefehl& dif : DifArtBefehle()) befehle.push_back(dif.befehl);
    return befehle;
}

std::vector<SModulBefehle> Tabelle()
{
    return {
        {"app/ui", [] { return std::make_unique<CAppUiModul>(); }, AppBefehle()},
        {"interfaces/ui", [] { return std::make_unique<CInterfacesUiModul>(); },
         {30057, 30058, 30059, 30107, 30096, 30117, 30090, 30156, 30247, befehl::kFormate}},
        {"interfaces/germany/ui", [] { return std::make_unique<CGermanyUiModul>(); },
         {befehl::kBayernDedUD, befehl::kHessenLusd, befehl::kBrandenburgStatistik, befehl::kIbis, befehl::kAtlantis, befehl::kSchuldatentransfer, befehl::kMagellan, befehl::kWinprosa, befehl::kXxlTools, befehl::kNiedersachsenStabil, befehl::kBbsPlanung, befehl::kBremenAusfallstatistik, befehl::kNrwMehrarbeit, befehl::kWinKD,
          befehl::kRheinlandPfalz, befehl::kSPlan, befehl::kMvStatistik}},
        {"interfaces/other/ui", [] { return std::make_unique<COtherUiModul>(); },
         {befehl::kTimetablingReturns, befehl::kUnio, befehl::kDataset, befehl::kGep, befehl::kProEco, befehl::kGestIB, befehl::kSaga, befehl::kSeneca, befehl::kSice, befehl::kEduMaster, befehl::kGas, befehl::kEduc, befehl::kLagapes, befehl::kPhoenix,
          befehl::kBromcom, befehl::kSims, befehl::kIstAnbindung, befehl::kSuedtirolSollplan, befehl::kEscada, befehl::kMagister}},
        {"settings/ui", [] { return std::make_unique<CSettingsUiModul>(); },
         {30019, befehl::kZeitraster, 30153, kKommandoEingabeassistent, befehl::kBerichteEinstellungen}},
        {"interfaces/austria/ui", [] { return std::make_unique<CAustriaUiModul>(); },
         {befehl::kSchueSta, befehl::kPdak, befehl::kJanos, befehl::kZeus, befehl::kUpisRap, befehl::kFremdlehrerMdl}},
        {"interfaces/estat/ui", [] { return std::make_unique<CEStatUiModul>(); }, {befehl::kEStat}},
        {"optimiser/ui", [] { return std::make_unique<COptimiserUiModul>(); },
         {CMainFrame::kTeamoptimierung, 30023, CMainFrame::kOptimiertePlaene, CMainFrame::kGespeicherterPlan,
          CMainFrame::kGespeicherterPlan + 9}},
        {"input/ui", [] { return std::make_unique<CInputUiModul>(); },
         {CMainFrame::kFachEngpaesse, 30007, 30013, 81, 99}},  // subject bottlenecks, master-data and lesson masks
        {"planning/ui", [] { return std::make_unique<CPlanningUiModul>(); }, {30184, 30025}},  // total diagnosis, diagnosis
        {"timetable/ui", [] { return std::make_unique<CTimetableUiModul>(); }, {30014, 35195}},  // timetables
        {"courses/ui", [] { return std::make_unique<CCoursesUiModul>(); },
         {30135, 30120}},  // course optimisation, partial optimisation
        {"substitution/ui", [] { return std::make_unique<CSubstitutionUiModul>(); },
         {befehl::kVtrBeginn, befehl::kVtrBeenden, befehl::kAbsenzen, befehl::kVertretungen,
          befehl::kVeranstaltungen, befehl::kVtrAnsichten,
          30113, 30253, 30165, 35302}},  // switch, reductions, statistics
        {"views/ui", [] { return std::make_unique<CViewsUiModul>(); },
         {18205, CSpaltenGrid::kIdAlleEinpassen, CSpaltenGrid::kIdSpalteEinpassen, CSpaltenGrid::kIdAlleOhneKopf,
          30170, 30118, 30168}},  // day lists, break supervision, standby
        {"publishing/ui", [] { return std::make_unique<CPublishingUiModul>(); }, {befehl::kMailen, 30131}},  // Info mail and settings
    };
}

// Every command number the modules' walk answers.
std::set<int> ModulBefehlsnummern()
{
    constexpr int kHoechsteNummer = 65535;
    std::set<int> befehle;
    for (int befehl = 0; befehl <= kHoechsteNummer; ++befehl) {
        if (ModulBefehle().HatHandler(befehl)) befehle.insert(befehl);
    }
    return befehle;
}

TEST(ModulBefehle, EachMovedCommandRunsThroughTheMainFrameWhileItsModuleIsLoaded)
{
    CHApp app;
    app.SetupSettingsStores(std::nullopt);
    CMainFrame frame(app);
    const std::vector<SModulBefehle> tabelle = Tabelle();
    const auto behandelt = [&frame](int befehl) { return frame.Befehlsweg().HatHandler(befehl); };
    // The main frame alone answers none of them: no handler of its own
    // comes before the module's.
    for (const SModulBefehle& zeile : tabelle) {
        for (const int befehl : zeile.befehle) EXPECT_FALSE(behandelt(befehl)) << zeile.name << " " << befehl;
    }
    for (const SModulBefehle& zeile : tabelle) {
        for (int runde = 0; runde < 2; ++runde) {
            {
                CModulListe module(TheDienste());
                module.Laden(zeile.modul());
                for (const SModulBefehle& andere : tabelle) {
                    for (const int befehl : andere.befehle) {
                        EXPECT_EQ(behandelt(befehl), &andere == &zeile)
                            << zeile.name << " loaded, command " << befehl << " of " << andere.name;
                    }
                }
            }
            for (const int befehl : zeile.befehle) EXPECT_FALSE(behandelt(befehl)) << zeile.name << " " << befehl;
        }
    }
}

TEST(ModulBefehle, NoTwoModulesAndNotTheMainFrameAnswerTheSameCommand)
{
    CHApp app;
    app.SetupSettingsStores(std::nullopt);
    CMainFrame frame(app);
    std::vector<std::unique_ptr<IModul>> module = ShellModule();
    std::vector<std::set<int>> befehle;
    for (std::unique_ptr<IModul>& modul : module) {
        const std::string name(modul->Name());
        CModulListe liste(TheDienste());
        liste.Laden(std::move(modul));
        befehle.push_back(ModulBefehlsnummern());
        for (const int befehl : befehle.back()) {
            for (std::size_t frueher = 0; frueher + 1 < befehle.size(); ++frueher) {
                EXPECT_FALSE(befehle[frueher].contains(befehl)) << name << " and module " << frueher << ": " << befehl;
            }
        }
    }
    ASSERT_TRUE(ModulBefehlsnummern().empty());
    // The main frame alone: its own handlers.
    for (int befehl = 0; befehl <= 65535; ++befehl) {
        if (!frame.Befehlsweg().HatHandler(befehl)) continue;
        for (const std::set<int>& modul : befehle) EXPECT_FALSE(modul.contains(befehl)) << befehl;
    }
}

TEST(ModulBefehle, TheOptimisationsControlDialogComesWithTheOptimiserUiModule)
{
    ASSERT_FALSE(static_cast<bool>(GetOptSteuerDialog()));
    {
        CModulListe module(TheDienste());
        module.Laden(std::make_unique<COptimiserUiModul>());
        EXPECT_TRUE(static_cast<bool>(GetOptSteuerDialog()));
    }
    EXPECT_FALSE(static_cast<bool>(GetOptSteuerDialog()));
}

}  // namespace
