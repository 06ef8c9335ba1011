#include "interfaces/other/tlrimport.h"

#include <filesystem>

#include "base/happ.h"
#include "base/pfade.h"
#include "interfaces/dateifehler.h"
#include "interfaces/other/imextlr.h"

namespace {

constexpr int kTlrProfil = 1;
constexpr const char* kTlrSektion = "TLR";
constexpr int kTlrProzent = 100;

}  // namespace

namespace tlr {
std::string ImportDatei()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kTlrSektion, "Importpath", "DATAUK.TXT", kTlrProfil) : "DATAUK.TXT";
}
}  // namespace tlr

int TlrFaecherImport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kTlrSektion, "Importpath", datei, kTlrProfil);
    std::error_code fehler;
    CImExTLR worker(CImExBase::kImport, GespeicherteDatei(datei, KonfigOrdner(), std::filesystem::current_path(fehler)));
    worker.SetFortschritt(fortschritt);
    worker.InitProgress(0, kTlrProzent, 1);
    const int ergebnis = worker.Run(0, 1, 0);
    if (ergebnis != 0) DateiFehlerZeigen(worker);
    return ergebnis;
}
