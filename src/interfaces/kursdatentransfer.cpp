#include "interfaces/kursdatentransfer.h"

#include <string_view>

#include "base/happ.h"
#include "courses/kursdaten_refresh.h"
#include "courses/wahl_operationen.h"
#include "interfaces/dateifehler.h"
#include "interfaces/imexlekt.h"
#include "interfaces/interfacedatei.h"
#include "model/importuebernahme.h"
#include "model/unt.h"
#include "model/untgruppe.h"
#include "model/untliste.h"

namespace {

constexpr int kLektProfil = 1;
constexpr std::string_view kLektSektion = "LektIO";
constexpr std::string_view kLektVorgabe = "*.txt";
constexpr int kLektProzent = 100;

std::string LektText(std::string_view schluessel)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kLektSektion, schluessel, kLektVorgabe, kLektProfil) : std::string(kLektVorgabe);
}

}  // namespace

namespace lektio {
std::string ImportDatei() { return LektText("Importpath"); }
std::string ExportDatei() { return LektText("Exportpath"); }
bool ImportUnterricht()
{
    const CHApp* app = CHApp::Get();
    return app == nullptr || app->GetSettingInt(kLektSektion, "ImportUnt", 1, kLektProfil) != 0;
}
}  // namespace lektio

int KursdatenImport(const std::string& datei, bool importUnterricht, bool wahlenLoeschen,
                    const CImExBase::FortschrittFn& fortschritt)
{
    if (const CHApp* app = CHApp::Get()) {
        app->WriteSettingString(kLektSektion, "Importpath", datei, kLektProfil);
        app->WriteSettingInt(kLektSektion, "ImportUnt", importUnterricht ? 1 : 0, kLektProfil);
    }
    // A file that fails leaves the school (and its choices) as they were.
    CImportLauf lauf;
    if (wahlenLoeschen) DeleteAlleWahlen();
    int ergebnis = 0;
    {
        CImExLekt worker(CImExBase::kImport, InterfaceDatei(datei));
        worker.SetImportUnterricht(importUnterricht);
        worker.SetFortschritt(fortschritt);
        worker.InitProgress(0, kLektProzent, 1);
        ergebnis = worker.Run(0, 1, 0);
        if (ergebnis != 0) DateiFehlerZeigen(worker);
    }
    for (const auto& unt : TheUntListe().Unterrichte()) unt->m_strText2.clear();
    RefreshKursDaten();
    if (ergebnis >= 0) lauf.Uebernehmen();
    return ergebnis;
}

int KursdatenExport(const std::string& datei)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kLektSektion, "Exportpath", datei, kLektProfil);
    MakeGruppenNamenEindeutig();
    CImExLekt worker(CImExBase::kExport, InterfaceDatei(datei));
    const int ergebnis = worker.Export();
    if (ergebnis < 0) DateiFehlerZeigen(worker);
    return ergebnis;
}
