#include "interfaces/germany/lusdtransfer.h"

#include <filesystem>
#include <string_view>

#include "base/happ.h"
#include "base/pfade.h"
#include "interfaces/dateifehler.h"
#include "interfaces/exportanzahl.h"
#include "interfaces/germany/imexlusd.h"
#include "interfaces/imexsatz.h"

namespace {

constexpr int kLusdProfil = 1;
constexpr const char* kLusdSektion = "LUSD";
// One record per lesson line instead of one per class.
constexpr int kOptKlassenListe = 0x10;
constexpr int kProzent = 100;

std::string LusdText(std::string_view schluessel, std::string_view vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kLusdSektion, schluessel, vorgabe, kLusdProfil) : std::string(vorgabe);
}

void LusdSchreiben(std::string_view schluessel, const std::string& text)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kLusdSektion, schluessel, text, kLusdProfil);
}

std::filesystem::path LusdDatei(const std::string& name)
{
    std::error_code fehler;
    return GespeicherteDatei(name, KonfigOrdner(), std::filesystem::current_path(fehler));
}

// A file that cannot be read is told in a box; lines the reader refused
// are already named in the message list, with the import taken back.
int Melden(const CImExLusd& datei, int ergebnis)
{
    if (ergebnis != 0) DateiFehlerZeigen(datei);
    return ergebnis;
}

}  // namespace

namespace lusd {
std::string ImportDatei() { return LusdText("Importpath", "LUSDI.TXT"); }
std::string ExportDatei() { return LusdText("Exportpath", "LUSDE.TXT"); }
bool Klassengruppe()
{
    const CHApp* app = CHApp::Get();
    return (app != nullptr ? app->GetSettingInt(kLusdSektion, "Klassengruppe", 1, kLusdProfil) : 1) == 1;
}
}  // namespace lusd

int LusdImport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt)
{
    LusdSchreiben("Importpath", datei);
    CImExLusd worker(CImExBase::kImport, LusdDatei(datei));
    worker.SetFortschritt(fortschritt);
    worker.InitProgress(0, kProzent, 1);
    return Melden(worker, worker.Run(0, 1, 0));
}

int LusdExport(const std::string& datei, bool klassengruppe, const CImExBase::FortschrittFn& fortschritt)
{
    LusdSchreiben("Exportpath", datei);
    CImExLusd worker(CImExBase::kExport, LusdDatei(datei));
    worker.SetFortschritt(fortschritt);
    const int optionen = klassengruppe ? kOptKlassenListe : 0;
    worker.InitProgress(0, ExportAnzahl(kImExUntZeile, optionen), 1);
    return Melden(worker, worker.Run(kImExUntZeile, 0, optionen));
}
