#include "settings/ui/settingsuimodul.h"

#include "document/befehle.h"
#include "document/befehlsweg.h"
#include "document/ui/hauptfenster.h"
#include "settings/ui/assistent.h"
#include "settings/ui/ppstpinfo.h"
#include "settings/ui/reportsettings.h"
#include "settings/ui/schuldatenrahmen.h"
#include "settings/ui/vtrsettings.h"
#include "settings/ui/zeitrasterrahmen.h"

namespace {

constexpr int kSchuldaten = 30019;
constexpr int kZeitraster = 30020;
constexpr int kVtrEinstellungen = 30153;
constexpr int kEingabeassistent = 30204;

}  // namespace

void CSettingsUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    StpInfoSeiteAnmelden();
    ZeitrasterFensterAnmelden();
    SchuldatenFensterAnmelden();
    CBefehlsWeg& befehle = ModulBefehle();
    befehle.Registrieren(kSchuldaten, [](int) { SchuldatenOeffnen(); });
    befehle.Registrieren(kZeitraster, [](int) { ZeitrasterOeffnen(); });
    befehle.Registrieren(befehl::kBerichteEinstellungen, [](int) { CReportSettingsOeffnen(DialogEigner()); });
    befehle.Registrieren(kVtrEinstellungen, [](int) { CVtrSettingsOeffnen(DialogEigner()); });
    // The wizard runs the commands of its pages through the main window.
    befehle.Registrieren(kEingabeassistent, [](int) {
        AssistentOeffnen(DialogEigner(), [](int befehl) {
            if (IHauptfenster* haupt = Hauptfenster()) haupt->OnBefehl(befehl);
        });
    });
}
