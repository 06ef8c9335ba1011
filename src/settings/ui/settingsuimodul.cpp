#include "settings/ui/settingsuimodul.h"

#include "document/befehle.h"
#include "document/befehlsweg.h"
#include "document/neuesdokument.h"
#include "document/ui/hauptfenster.h"
#include "settings/settingsbefehle.h"
#include "settings/ui/assistent.h"
#include "settings/ui/ppstpinfo.h"
#include "settings/ui/reportsettings.h"
#include "settings/ui/schuldatenrahmen.h"
#include "settings/ui/vtrsettings.h"
#include "settings/ui/zeitrasterrahmen.h"

void CSettingsUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    StpInfoSeiteAnmelden();
    ZeitrasterFensterAnmelden();
    SchuldatenFensterAnmelden();
    CBefehlsWeg& befehle = ModulBefehle();
    befehle.Registrieren(befehl::kSchuldaten, [](int) { SchuldatenOeffnen(); });
    befehle.Registrieren(befehl::kZeitraster, [](int) { ZeitrasterOeffnen(); });
    befehle.Registrieren(befehl::kBerichteEinstellungen, [](int) { CReportSettingsOeffnen(DialogEigner()); });
    befehle.Registrieren(befehl::kVtrEinstellungen, [](int) { CVtrSettingsOeffnen(DialogEigner()); });
    // The wizard runs the commands of its pages through the main window.
    befehle.Registrieren(kKommandoEingabeassistent, [](int) {
        AssistentOeffnen(DialogEigner(), [](int befehl) {
            if (IHauptfenster* haupt = Hauptfenster()) haupt->OnBefehl(befehl);
        });
    });
}
