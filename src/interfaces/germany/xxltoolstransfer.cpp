#include "interfaces/germany/xxltoolstransfer.h"

#include <string_view>

#include "base/happ.h"
#include "base/meldung.h"
#include "interfaces/exportanzahl.h"
#include "interfaces/imexsatz.h"

namespace {

constexpr int kXxlProfil = 1;
constexpr std::string_view kXxlSektion = "BWxxlTools";

int XxlMelden(const CImExXxlTools& worker, const std::string& ordner, int ergebnis)
{
    ShowMeldung(0, worker.GetFehlerText(), 0, ordner);
    return ergebnis;
}

}  // namespace

namespace xxltools {
std::string ExportOrdner()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kXxlSektion, "Exportpath", "", kXxlProfil) : std::string();
}
}  // namespace xxltools

int XxlToolsExport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt, CImExXxlTools::Uhr uhr)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kXxlSektion, "Exportpath", ordner, kXxlProfil);
    CImExXxlTools worker(CImExBase::kExport, XxlToolsDatei(ordner));
    worker.SetFortschritt(fortschritt);
    worker.SetUhr(std::move(uhr));
    const int geoeffnet = worker.Open(0);
    if (geoeffnet < 0) return XxlMelden(worker, ordner, geoeffnet);
    worker.ExportLoop(kImExSchule, 1, 0);
    for (const int art : {kImExKlasse, kImExLehrer, kImExFach}) {
        worker.InitProgress(0, ExportAnzahl(art, 0), 1);
        worker.ExportLoop(art, 1, 0);
    }
    const int ergebnis = worker.WriteUnterricht();
    // A file that could not be written is no success.
    const int geschlossen = worker.Close();
    if (geschlossen < 0) return XxlMelden(worker, ordner, geschlossen);
    return ergebnis;
}
