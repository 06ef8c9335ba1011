// The commands the main frame no longer registers itself: each runs through
// the main frame's command walk while the module that owns it is loaded,
// no other module answers it, and it is gone when the module unloads.
#include <gtest/gtest.h>

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/difbefehle.h"
#include "app/ui/appbefehle.h"
#include "app/ui/appuimodul.h"
#include "app/ui/mainframe.h"
#include "base/happ.h"
#include "base/modulliste.h"
#include "base/programm.h"
#include "grid/ui/spaltengrid.h"
#include "interfaces/austria/ui/austriauimodul.h"
#include "interfaces/estat/ui/estatuimodul.h"
#include "interfaces/ui/interfacesuimodul.h"
#include "optimiser/optsteuerung.h"
#include "optimiser/ui/optimiseruimodul.h"
#include "views/maskeoeffnen_vtr.h"

namespace {

QWidget* Eigner() { return AppHauptrahmen(); }

struct SModulBefehle {
    std::string name;
    std::function<std::unique_ptr<IModul>()> modul;
    std::vector<int> befehle;
};

std::vector<int> AppBefehle()
{
    std::vector<int> befehle{30184,  // total diagnosis
                             30118, 30168,  // break supervision, standby
                             static_cast<int>(kBefehlVtrBeginn), static_cast<int>(kBefehlVtrBeenden),
                             static_cast<int>(kBefehlAbsenzen), static_cast<int>(kBefehlVertretungen),
                             static_cast<int>(kBefehlVeranstaltungen), static_cast<int>(kBefehlVtrUebersicht),
                             30113, 30253, 30165, 35302,  // substitution switch, reductions, statistics
                             18205, CSpaltenGrid::kIdAlleEinpassen, CSpaltenGrid::kIdSpalteEinpassen,
                             CSpaltenGrid::kIdAlleOhneKopf};
    for (const SDifBefehl& dif : DifBefehle()) befehle.push_back(dif.befehl);
    for (const SDifArtBefehl& dif : DifArtBefehle()) befehle.push_back(dif.befehl);
    return befehle;
}

std::vector<SModulBefehle> Tabelle()
{
    return {
        {"app/ui", [] { return std::make_unique<CAppUiModul>(); }, AppBefehle()},
        {"interfaces/ui", [] { return std::make_unique<CInterfacesUiModul>(&Eigner); },
         {30057, 30058, 30059, 30107, 30096, 30117, 30090}},
        {"interfaces/austria/ui", [] { return std::make_unique<CAustriaUiModul>(&Eigner); },
         {30110, 30122, 30182, 30250, 30123, 30126}},
        {"interfaces/estat/ui", [] { return std::make_unique<CEStatUiModul>(&Eigner); }, {30172}},
    };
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

TEST(ModulBefehle, TheOptimisationsControlDialogComesWithTheOptimiserUiModule)
{
    ASSERT_FALSE(static_cast<bool>(GetOptSteuerDialog()));
    {
        CModulListe module(TheDienste());
        module.Laden(std::make_unique<COptimiserUiModul>(&Eigner));
        EXPECT_TRUE(static_cast<bool>(GetOptSteuerDialog()));
    }
    EXPECT_FALSE(static_cast<bool>(GetOptSteuerDialog()));
}

}  // namespace
