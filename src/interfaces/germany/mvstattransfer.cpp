#include "interfaces/germany/mvstattransfer.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "base/texttabelle.h"
#include "interfaces/germany/mvstattexte.h"
#include "interfaces/imexsatz.h"
#include "planning/diagitem.h"
#include "model/importuebernahme.h"

namespace {

constexpr int kMvProfil = 1;
constexpr int kMvErgebnisAnderer = 6;
constexpr int kMvExportEinheiten = 5;
constexpr int kMvExportSchueler = 6;

struct MvTeil {
    const char* schalter;
    const char* muster;
    const char* wurzel;
    const char* zeile;
    int art;
};

constexpr std::array<MvTeil, mvstat::kTeile> kMvTeile{
    MvTeil{"ImpLe", "*Lehrer.xml", "Alle_Lehrer", "Lehrer", kImExLehrer},
    MvTeil{"ImpKl", "*Klassen.xml", "Alle_Klassen", "Klasse", kImExKlasse},
    MvTeil{"ImpSt", "*Schueler.xml", "Alle_Schueler", "Schueler", kImExStudent},
    MvTeil{"ImpFa", "*kataloge.xml", "Alle_Kataloge", "Katalog", kImExFach},
};

std::string MvText(std::string_view schluessel, std::string_view vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(mvstat::kSektion, schluessel, vorgabe, kMvProfil) : std::string(vorgabe);
}

bool MvSchalter(std::string_view schluessel)
{
    const CHApp* app = CHApp::Get();
    return app == nullptr || app->GetSettingInt(mvstat::kSektion, schluessel, 1, kMvProfil) != 0;
}

void MvSchreiben(std::string_view schluessel, std::string_view text)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(mvstat::kSektion, schluessel, text, kMvProfil);
}

void MvSchreiben(std::string_view schluessel, bool an)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingInt(mvstat::kSektion, schluessel, an ? 1 : 0, kMvProfil);
}

void MvFehlerZeigen(int ueberschrift, int code)
{
    // The heading's line of the text table, then the code's text.
    ShowMeldung(-(mvstat::kUeberschriften * 100 + ueberschrift), mvstat::ErgebnisText(code));
}

std::filesystem::path MvOrdner(const std::string& ordner) { return GespeicherterPfad(ordner, KonfigOrdner()); }

}  // namespace

namespace mvstat {

ImportAuswahl ImportGespeichert()
{
    ImportAuswahl auswahl;
    auswahl.ordner = MvText("Importpath", {});
    for (int i = 0; i < kTeile; ++i) auswahl.an[static_cast<std::size_t>(i)] = MvSchalter(kMvTeile[static_cast<std::size_t>(i)].schalter);
    return auswahl;
}

ExportAuswahl ExportGespeichert()
{
    ExportAuswahl auswahl;
    auswahl.ordner = MvText("Exportpath", {});
    auswahl.dateiEinheiten = MvText("FilenameExpUE", auswahl.dateiEinheiten);
    auswahl.dateiSchueler = MvText("FilenameExpUEStud", auswahl.dateiSchueler);
    auswahl.einheiten = MvSchalter("ExpUE");
    auswahl.schueler = MvSchalter("ExpUEStud");
    return auswahl;
}

std::string_view DateiMuster(int teil)
{
    return teil >= 0 && teil < kTeile ? kMvTeile[static_cast<std::size_t>(teil)].muster : "";
}

std::array<std::string, kTeile> OrdnerDateien(const std::string& ordner)
{
    std::array<std::string, kTeile> dateien;
    if (ordner.empty()) return dateien;
    std::vector<std::string> namen;
    std::error_code fehler;
    for (std::filesystem::directory_iterator it(MvOrdner(ordner), fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        if (it->is_regular_file(fehler)) namen.push_back(it->path().filename().string());
    }
    std::sort(namen.begin(), namen.end());
    for (int i = 0; i < kTeile; ++i) {
        const auto gefunden = std::find_if(namen.begin(), namen.end(), [i](const std::string& name) {
            return fnmatch(kMvTeile[static_cast<std::size_t>(i)].muster, name.c_str(), FNM_CASEFOLD) == 0;
        });
        if (gefunden != namen.end()) dateien[static_cast<std::size_t>(i)] = *gefunden;
    }
    return dateien;
}

std::string ErgebnisText(int code)
{
    return LinguaText(kErgebnisTexte, code >= CMVStatXml::kNichtGefunden && code <= CMVStatXml::kUngueltig ? code : kMvErgebnisAnderer);
}

}  // namespace mvstat

int MVStatImport(const mvstat::ImportAuswahl& auswahl, const MVStatAbgleichFn& abgleich,
                 const CImExBase::FortschrittFn& fortschritt, const CImExBase::SanduhrFn& sanduhr)
{
    MvSchreiben("Importpath", auswahl.ordner);
    for (std::size_t i = 0; i < kMvTeile.size(); ++i) MvSchreiben(kMvTeile[i].schalter, auswahl.an[i]);
    CMVStatXml worker(CImExBase::kImport, MvOrdner(auswahl.ordner));
    worker.SetFortschritt(fortschritt);
    worker.InitProgress(0, mvstat::kTeile, 1);
    if (sanduhr) sanduhr(true);
    // A file that fails leaves the school as it was.
    CImportLauf lauf;
    worker.BeforeImport();
    int ergebnis = 0;
    for (std::size_t i = 0; i < kMvTeile.size(); ++i) {
        if (auswahl.an[i] && !auswahl.dateien[i].empty()) {
            worker.SetTabelle(auswahl.dateien[i], kMvTeile[i].wurzel, kMvTeile[i].zeile);
            const int code = worker.DateiImport(kMvTeile[i].art, abgleich);
            if (code > 0) {
                MvFehlerZeigen(static_cast<int>(i) + 1, code);
                ergebnis = code;
            }
        }
        worker.StepProgress();
    }
    worker.AfterImport();
    if (ergebnis == 0) lauf.Uebernehmen();
    if (sanduhr) sanduhr(false);
    return ergebnis;
}

int MVStatExport(const mvstat::ExportAuswahl& auswahl, const MVStatDiagFn& diagnose,
                 const CImExBase::FortschrittFn& fortschritt, const CImExBase::SanduhrFn& sanduhr)
{
    MvSchreiben("Exportpath", auswahl.ordner);
    MvSchreiben("FilenameExpUE", auswahl.dateiEinheiten);
    MvSchreiben("FilenameExpUEStud", auswahl.dateiSchueler);
    MvSchreiben("ExpUE", auswahl.einheiten);
    MvSchreiben("ExpUEStud", auswahl.schueler);
    if (!auswahl.einheiten && !auswahl.schueler) return 0;
    CMVStatXml worker(CImExBase::kExport, MvOrdner(auswahl.ordner));
    worker.SetFortschritt(fortschritt);
    worker.InitProgress(0, 2, 1);
    if (sanduhr) sanduhr(true);
    worker.EinheitenBilden();
    int ergebnis = 0;
    const auto datei = [&](const std::string& name, const char* wurzel, const char* zeile, int ueberschrift, auto schreiben) {
        worker.SetTabelle(name, wurzel, zeile);
        int code = worker.Open(0);
        if (code == 0) {
            schreiben();
            code = worker.Close();
        }
        if (code != 0) {
            MvFehlerZeigen(ueberschrift, code);
            ergebnis = code;
        }
        worker.StepProgress();
    };
    if (auswahl.einheiten) {
        datei(auswahl.dateiEinheiten, "Alle_Unterrichtseinheiten", "Unterrichtseinheit", kMvExportEinheiten,
              [&worker] { worker.EinheitenSchreiben(); });
    }
    if (auswahl.schueler) {
        datei(auswahl.dateiSchueler, "Alle_Schueler", "Schueler", kMvExportSchueler, [&worker] { worker.SchuelerSchreiben(); });
    }
    std::unique_ptr<CDiagItemList> probleme = worker.TakeProbleme();
    if (!probleme) probleme = std::make_unique<CDiagItemList>();
    if (diagnose) diagnose(probleme);
    if (sanduhr) sanduhr(false);
    return ergebnis;
}
