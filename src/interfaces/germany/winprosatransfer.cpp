#include "interfaces/germany/winprosatransfer.h"

#include "base/happ.h"
#include "courses/kursdaten_refresh.h"
#include "courses/wahl_operationen.h"
#include "interfaces/dateifehler.h"
#include "interfaces/germany/imexwinprosa.h"
#include "interfaces/interfacedatei.h"
#include "model/importuebernahme.h"

namespace {

constexpr int kWinprosaProfil = 1;
constexpr std::string_view kWinprosaSektion = "BWWinprosa";
constexpr int kWinprosaProzent = 100;

std::string WinprosaText(std::string_view schluessel, std::string_view vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kWinprosaSektion, schluessel, vorgabe, kWinprosaProfil) : std::string(vorgabe);
}

void WinprosaSchreiben(std::string_view schluessel, const std::string& text)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kWinprosaSektion, schluessel, text, kWinprosaProfil);
}

}  // namespace

namespace winprosa {
std::string ImportDatei() { return WinprosaText("Importpath", "winprosakv.txt"); }
std::string ExportDatei(std::string_view vorgabe) { return WinprosaText("Exportpath", vorgabe); }
}  // namespace winprosa

int WinprosaImport(const std::string& datei, bool wahlenLoeschen, const CImExBase::FortschrittFn& fortschritt)
{
    WinprosaSchreiben("Importpath", datei);
    // A file that fails leaves the school (and its choices) as they were.
    CImportLauf lauf;
    if (wahlenLoeschen) DeleteAlleWahlen();
    int ergebnis = 0;
    {
        CImExWinprosa worker(CImExBase::kImport, InterfaceDatei(datei));
        worker.SetFortschritt(fortschritt);
        worker.InitProgress(0, kWinprosaProzent, 1);
        ergebnis = worker.Run(0, 1, 0);
        if (ergebnis != 0) DateiFehlerZeigen(worker);
    }
    RefreshKursDaten();
    if (ergebnis >= 0) lauf.Uebernehmen();
    return ergebnis;
}

int WinprosaExport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt)
{
    WinprosaSchreiben("Exportpath", datei);
    CImExWinprosa worker(CImExBase::kExport, InterfaceDatei(datei));
    worker.SetFortschritt(fortschritt);
    const int geoeffnet = worker.Open(0);
    if (geoeffnet < 0) {
        DateiFehlerZeigen(worker);
        return geoeffnet;
    }
    const int ergebnis = worker.ExportAlle();
    // A file that could not be written is no success.
    const int geschlossen = worker.Close();
    if (geschlossen < 0) {
        DateiFehlerZeigen(worker);
        return geschlossen;
    }
    return ergebnis;
}
