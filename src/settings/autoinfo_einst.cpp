#include "settings/autoinfo_einst.h"

#include "base/happ.h"
#include "publishing/autoinfo_regeln.h"
#include "publishing/infoausgabe.h"

void CAutoInfoEinstellungen::Lesen()
{
    const CHApp* app = CHApp::Get();
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        const std::string_view abschnitt = kAbschnitte[i];
        const auto zahl = [&](std::string_view schluessel, int vorgabe) {
            return app != nullptr ? app->GetSettingInt(abschnitt, schluessel, vorgabe, 1) : vorgabe;
        };
        const auto flag = [&](std::string_view schluessel) { return zahl(schluessel, 0) == 1 ? 1 : 0; };
        CAutoInfoSatz& satz = saetze[i];
        satz.beimSpeichern = flag("AIOnSave");
        satz.beimSchliessen = flag("AIOnClose");
        satz.zurZeit = flag("AIOnTime");
        satz.zeit = app != nullptr ? AutoInfoZahlLesen(*app, abschnitt, "AITime", -1) : -1;
        satz.imIntervall = flag("AIOnInterval");
        satz.intervall = app != nullptr ? AutoInfoZahlLesen(*app, abschnitt, "AIInterval", 0) : 0;
        satz.bestaetigen = flag("AIConfirmExport");
    }
}

void CAutoInfoEinstellungen::Anwenden(CInfoAusgabe& info)
{
    const CHApp* app = CHApp::Get();
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        const std::string_view abschnitt = kAbschnitte[i];
        CInfoAusgabe::CAutoInfoBlock& block = i == 0 ? info.AutoInfoStatisch() : info.AutoInfoMonitor();
        const auto setzen = [&](CInfoAusgabe::EAutoInfoFeld feld, std::string_view schluessel, int wert) {
            block[feld] = wert;
            if (app != nullptr) app->WriteSettingInt(abschnitt, schluessel, wert, 1);
        };
        CAutoInfoSatz& satz = saetze[i];
        if (satz.zeit < -1) satz.zurZeit = 0;
        if (satz.intervall < 1) satz.imIntervall = 0;
        setzen(CInfoAusgabe::kBeimSpeichern, "AIOnSave", satz.beimSpeichern != 0 ? 1 : 0);
        setzen(CInfoAusgabe::kBeimSchliessen, "AIOnClose", satz.beimSchliessen != 0 ? 1 : 0);
        setzen(CInfoAusgabe::kZurZeit, "AIOnTime", satz.zurZeit != 0 ? 1 : 0);
        setzen(CInfoAusgabe::kZeit, "AITime", satz.zeit);
        setzen(CInfoAusgabe::kImIntervall, "AIOnInterval", satz.imIntervall != 0 ? 1 : 0);
        setzen(CInfoAusgabe::kIntervall, "AIInterval", satz.intervall);
        setzen(CInfoAusgabe::kBestaetigen, "AIConfirmExport", satz.bestaetigen != 0 ? 1 : 0);
    }
    info.StartAutoInfoThread();
}
