#include "interfaces/germany/atlantistransfer.h"

#include <array>

#include "base/happ.h"
#include "base/meldung.h"
#include "interfaces/germany/dedudtransfer.h"
#include "interfaces/exportanzahl.h"
#include "interfaces/germany/imexatlantis.h"
#include "interfaces/imexsatz.h"

namespace {

constexpr int kAtlantisProfil = 1;
constexpr const char* kAtlantisSektion = "Atlantis";

std::string AtlantisText(std::string_view schluessel, std::string_view vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kAtlantisSektion, schluessel, vorgabe, kAtlantisProfil)
                          : std::string(vorgabe);
}

void AtlantisSchreiben(std::string_view schluessel, const std::string& text)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kAtlantisSektion, schluessel, text, kAtlantisProfil);
}

}  // namespace

namespace atlantis {

std::string ImportPfad() { return AtlantisText("Importpath", "ATLANHO.TXT"); }
std::string ExportPfad() { return AtlantisText("Exportpath", "HOATLAN.TXT"); }
std::string StatistikOrdner() { return AtlantisText("Statistikpath", {}); }

}  // namespace atlantis

int AtlantisImport(const std::string& pfad, IImportStatus* status, const atlantis::FortschrittFn& fortschritt)
{
    AtlantisSchreiben("Importpath", pfad);
    CImExAtlantis datei(CImExBase::kImport, pfad);
    datei.SetStatus(status);
    datei.SetFortschritt(fortschritt);
    if (const int zeilen = datei.CountLines(); zeilen > 0) datei.InitProgress(0, zeilen, 1);
    return datei.Run(0, 1, 0);
}

int AtlantisExport(const std::string& pfad, IImportStatus* status, const atlantis::FortschrittFn& fortschritt)
{
    AtlantisSchreiben("Exportpath", pfad);
    CImExAtlantis datei(CImExBase::kExport, pfad);
    datei.SetStatus(status);
    datei.SetFortschritt(fortschritt);
    if (datei.Open() != 0) {
        ShowMeldung(0, datei.GetFehlerText(), 0, pfad);
        return -1;
    }
    // Lessons come from Atlantis: their walk writes no line.
    constexpr std::array kArten{kImExFach, kImExLehrer, kImExRaum, kImExKlasse, 15, kImExUntZeile, kImExStudent, 24};
    for (const int art : kArten) {
        const int optionen = art == kImExUntZeile ? 0x10 : 0;
        datei.InitProgress(0, ExportAnzahl(art, optionen), 1);
        datei.ExportLoop(art, 1, optionen);
    }
    if (datei.Close() != 0) {
        ShowMeldung(0, datei.GetFehlerText(), 0, pfad);
        return -1;
    }
    return 0;
}

int AtlantisStatistik(const std::string& ordner)
{
    AtlantisSchreiben("Statistikpath", ordner);
    return StdplanExport(ordner, true, {}, true);
}
