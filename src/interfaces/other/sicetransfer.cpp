// The import and export runs of SICE and their folders.

#include <array>

#include "base/happ.h"
#include "base/meldung.h"
#include "interfaces/imexsatz.h"
#include "interfaces/interfacedatei.h"
#include "interfaces/other/imexsice.h"

namespace {

constexpr int kSiceProfil = 1;

struct SSiceDatei {
    const char* name;
    int art;
    int optionen;
};

// The files in the order of the import: the sessions build the grid, the
// course curriculum is only collected, the group curriculum last.
constexpr std::array kSiceDateien{
    SSiceDatei{"SICE_SESIONES.TXT", kImExZeitraster, 0},
    SSiceDatei{"SICE_ASIGNAT.TXT", kImExFach, 0},
    SSiceDatei{"SICE_ACTIVIDADES.TXT", 7, 0},
    SSiceDatei{"SICE_CURSO.TXT", kImExAbteilung, 0},
    SSiceDatei{"SICE_GRUPO.TXT", kImExKlasse, 0},
    SSiceDatei{"SICE_PROF.TXT", kImExLehrer, 0},
    SSiceDatei{"SICE_AULAS.TXT", kImExRaum, 0},
    SSiceDatei{"SICE_ASIGNATCURSO.TXT", kImExUntZeile, CImExSICE::kNurSammeln},
    SSiceDatei{"SICE_ASIGNATGRUPO.TXT", kImExUntZeile, 0},
};

std::string SiceEinstellung(const char* schluessel)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(sice::kSektion, schluessel, {}, kSiceProfil) : std::string();
}

void SiceEinstellungSchreiben(const char* schluessel, const std::string& ordner)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(sice::kSektion, schluessel, ordner, kSiceProfil);
}

}  // namespace

namespace sice {
std::string ImportOrdner() { return SiceEinstellung("Importpath"); }
std::string ExportOrdner() { return SiceEinstellung("Exportpath"); }

std::string DateiImOrdner(const std::string& ordner, std::string_view name)
{
    std::string datei = ordner;
    if (!datei.empty() && (datei.back() == '\\' || datei.back() == '/')) datei.pop_back();
    return datei + "\\" + std::string(name);
}
}  // namespace sice

int SiceImport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt,
               const std::function<void(const std::string&)>& info)
{
    SiceEinstellungSchreiben("Importpath", ordner);
    CImExSICE worker(CImExBase::kImport, {});
    worker.SetFortschritt(fortschritt);
    // The lists are rebuilt once, after the last file.
    worker.SetAfterImport(0);
    int ergebnis = 0;
    for (const SSiceDatei& datei : kSiceDateien) {
        const bool letzte = &datei == &kSiceDateien.back();
        if (letzte) worker.SetAfterImport(1);
        const std::string pfad = sice::DateiImOrdner(ordner, datei.name);
        if (info) info(datei.name);
        worker.SetFileName(InterfaceDatei(pfad));
        worker.InitProgress(0, std::max(worker.CountLines(), 0), 1);
        const int abgelehnt = worker.GetAblehnungen();
        ergebnis = worker.Run(datei.art, 1, datei.optionen);
        // A refused line was named in the message list already.
        if (ergebnis < 0 && worker.GetAblehnungen() == abgelehnt) ShowMeldung(0, worker.GetFehlerText(), 0, pfad);
        if (datei.art == kImExZeitraster) {
            // Sessions of a file that failed make no time grid.
            if (ergebnis >= 0) worker.BuildZeitraster();
            // Only the first run prepared the lists.
            worker.SetBeforeImport(0);
        }
    }
    worker.SetzeWochenstunden();
    return ergebnis;
}

int SiceExport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt, std::optional<std::time_t> zeit)
{
    SiceEinstellungSchreiben("Exportpath", ordner);
    const std::string pfad = sice::DateiImOrdner(ordner, sice::kExportDatei);
    CImExSICE worker(CImExBase::kExport, InterfaceDatei(pfad));
    if (zeit) worker.SetZeit(*zeit);
    worker.SetFortschritt(fortschritt);
    if (const int offen = worker.Open(kImExStunde); offen < 0) {
        ShowMeldung(0, worker.GetFehlerText(), 0, ordner);
        return offen;
    }
    {
        CImExSatz satz(kImExStunde);
        worker.InitProgress(0, satz.Count(), 1);
    }
    worker.ExportLoop(kImExStunde, 1, 0);
    if (worker.Close() < 0) {
        ShowMeldung(0, worker.GetFehlerText(), 0, pfad);
        return -1;
    }
    return 0;
}
