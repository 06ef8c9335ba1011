#include "interfaces/germany/stptransfer.h"

#include <array>
#include <filesystem>

#include "base/happ.h"
#include "base/land.h"
#include "base/meldung.h"
#include "interfaces/exportanzahl.h"
#include "interfaces/germany/imexstpcurriculum.h"
#include "interfaces/germany/imexstptransfer.h"
#include "interfaces/imexsatz.h"
#include "model/bundesland.h"
#include "model/sttfach.h"

namespace {

constexpr int kStpProfil = 1;
constexpr const char* kStpSektion = "StpTransfer";
constexpr const char* kMagellanBinSektion = "MAGELLAN";
constexpr const char* kSyncProgramm = "MagSDTFSync";
constexpr int kFachSpalteMax = 50;

std::string Text(std::string_view sektion, std::string_view schluessel, std::string_view vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(sektion, schluessel, vorgabe, kStpProfil) : std::string(vorgabe);
}

int Zahl(std::string_view schluessel, int vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingInt(kStpSektion, schluessel, vorgabe, kStpProfil) : vorgabe;
}

void Schreiben(std::string_view schluessel, const std::string& text)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kStpSektion, schluessel, text, kStpProfil);
}

void DateiFehlerZeigen(const CImExFile& datei, const std::string& pfad)
{
    // Refused lines were named one by one in the message list already.
    if (datei.GetLaufAblehnungen() > 0) return;
    ShowMeldung(0, datei.GetFehlerText(), 0, pfad);
}

// The whole import of one layout.
template <typename Worker>
int Importieren(Worker& datei, const std::string& pfad, const stptransfer::FortschrittFn& fortschritt)
{
    datei.SetFortschritt(fortschritt);
    if (const int zeilen = datei.CountLines(); zeilen > 0) datei.InitProgress(0, zeilen, 1);
    const int ergebnis = datei.Run(0, 1, 0);
    // Opening the file or a line it cannot take fails it.
    if (ergebnis < 0) DateiFehlerZeigen(datei, pfad);
    return ergebnis;
}

}  // namespace

namespace stptransfer {

std::string ImportPfad() { return Text(kStpSektion, "Importpath", "STFHO.TXT"); }
std::string ExportPfad() { return Text(kStpSektion, "Exportpath", "HOSTF.TXT"); }

int FachSpalte()
{
    // Read as text: the store's numbers know no sign, and a negative column
    // is to count as the default, not as column 0.
    const std::string text = Text(kStpSektion, "FachPos", {});
    const int spalte = text.empty() ? CImExStpTransfer::kFachSpalte : AtoiText(text);
    return spalte < 0 || spalte > kFachSpalteMax ? CImExStpTransfer::kFachSpalte : spalte;
}

bool WertImport()
{
    if (GetLandKz() == "DE" && GetBundeslandKz() == "BREM") return true;
    return Zahl("WertImport", 0) == 1;
}

int GetMagellanBinFolder(std::string& ordner)
{
    ordner = Text(kMagellanBinSektion, "BinFolder", {});
    return ordner.empty() ? -1 : 0;
}

std::optional<std::filesystem::path> MagellanProgramm()
{
    std::string ordner;
    if (GetMagellanBinFolder(ordner) != 0) return std::nullopt;
    return std::filesystem::path(ordner) / kSyncProgramm;
}

}  // namespace stptransfer

int StpTransferImport(const std::string& pfad, bool curriculum, IImportStatus* status,
                      const stptransfer::FortschrittFn& fortschritt)
{
    Schreiben("Importpath", pfad);
    if (curriculum) {
        CImExStpTransferCurriculum datei(CImExBase::kImport, pfad);
        datei.SetStatus(status);
        return Importieren(datei, pfad, fortschritt);
    }
    CImExStpTransfer datei(CImExBase::kImport, pfad);
    datei.SetFachSpalte(stptransfer::FachSpalte());
    datei.SetWertImport(stptransfer::WertImport() ? 1 : 0);
    datei.SetStatus(status);
    return Importieren(datei, pfad, fortschritt);
}

int StpTransferExport(const std::string& pfad, IImportStatus* status, const stptransfer::FortschrittFn& fortschritt)
{
    Schreiben("Exportpath", pfad);
    CImExStpTransfer datei(CImExBase::kExport, pfad);
    datei.SetFachSpalte(stptransfer::FachSpalte());
    datei.SetStatus(status);
    datei.SetFortschritt(fortschritt);
    if (datei.Open() != 0) {
        DateiFehlerZeigen(datei, pfad);
        return -1;
    }
    constexpr std::array kArten{kImExRaum, kImExFach, kImExLehrer, kImExKlasse, kImExStudent, stptransfer::kSatzStTafel, kImExUntZeile};
    for (const int art : kArten) {
        const int optionen = art == kImExUntZeile ? stptransfer::kOptZeilen : 0;
        datei.InitProgress(0, ExportAnzahl(art, optionen), 1);
        datei.ExportLoop(art, 1, optionen);
    }
    if (datei.Close() != 0) {
        DateiFehlerZeigen(datei, pfad);
        return -1;
    }
    return 0;
}
