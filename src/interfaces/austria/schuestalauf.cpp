#include "interfaces/austria/schuestalauf.h"

#include <system_error>

#include "base/happ.h"
#include "base/pfade.h"
#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/winstil.h"
#include "interfaces/austria/schuesta.h"
#include "interfaces/imexordner.h"
#include "model/daten.h"
#include "model/schuljahr.h"

namespace {

constexpr int kSchueStaKeinImportordner = 40005;
constexpr int kSchueStaImportordnerLeer = 40006;
constexpr int kSchueStaKeinExportordner = 40019;
constexpr int kSchueStaExportordnerLeer = 40020;
constexpr int kSchueStaJahrVon = 1980;
constexpr int kSchueStaJahrBis = 2100;

bool SchueStaSchalter(const CHApp& app, const char* schluessel)
{
    return app.GetSettingInt(kSchueStaSektion, schluessel, 0, 1) != 0;
}

void SchueStaSchalterSchreiben(const CHApp& app, const char* schluessel, bool an)
{
    app.WriteSettingInt(kSchueStaSektion, schluessel, an ? 1 : 0, 1);
}

void SchueStaMeldungenZeigen(const CSchueSta& worker)
{
    const std::string fehler = worker.GetFehlerText();
    if (!fehler.empty()) ShowMeldungText(fehler, MB_OK | MB_ICONEXCLAMATION);
    std::string alle;
    for (const std::string& meldung : worker.GetMeldungen()) {
        if (!alle.empty()) alle += '\n';
        alle += meldung;
    }
    if (!alle.empty()) ShowMeldungText(alle, MB_OK | MB_ICONINFORMATION);
}

CSchueSta SchueStaWorker(const SSchueStaLauf& lauf, bool import)
{
    const SSchueStaEinstellungen& w = lauf.werte;
    return CSchueSta(import ? CImExBase::kImport : CImExBase::kExport, lauf.ordnerSichtbar ? w.ordner : std::string(),
                     lauf.jahr, import ? w.createUnt : w.delEntries, SchueStaNamensModus(w.useFachalias, w.useFachgruppe),
                     import ? w.ignoreCase : w.exportFaecher);
}

}  // namespace

std::string SchueStaRegistryOrdner()
{
    const CHApp* app = CHApp::Get();
    return app == nullptr ? std::string() : app->GetSettingString(kSchueStaRegistrySektion, kSchueStaRegistrySchluessel, "", 1);
}

SSchueStaEinstellungen SchueStaEinstellungenLesen()
{
    SSchueStaEinstellungen werte;
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return werte;
    werte.ordner = app->GetSettingString(kSchueStaSektion, "Importpath", "", 1);
    if (werte.ordner.empty()) werte.ordner = SchueStaRegistryOrdner();
    werte.createUnt = SchueStaSchalter(*app, "CreateUnt");
    werte.delEntries = SchueStaSchalter(*app, "DelEntries");
    werte.useFachalias = SchueStaSchalter(*app, "UseFachalias");
    werte.useFachgruppe = SchueStaSchalter(*app, "UseFachgruppe");
    werte.ignoreCase = SchueStaSchalter(*app, "IgnoreCase");
    werte.exportFaecher = SchueStaSchalter(*app, "ExportFaecher");
    werte.debug = app->GetSettingInt(kSchueStaSektion, "Debug", 0, 1);
    return werte;
}

void SchueStaEinstellungenSchreiben(const SSchueStaEinstellungen& werte, bool import)
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return;
    app->WriteSettingString(kSchueStaSektion, "Importpath", werte.ordner, 1);
    if (import)
        SchueStaSchalterSchreiben(*app, "CreateUnt", werte.createUnt);
    else
        SchueStaSchalterSchreiben(*app, "DelEntries", werte.delEntries);
    SchueStaSchalterSchreiben(*app, "UseFachalias", werte.useFachalias);
    SchueStaSchalterSchreiben(*app, "UseFachgruppe", werte.useFachgruppe);
    if (import)
        SchueStaSchalterSchreiben(*app, "IgnoreCase", werte.ignoreCase);
    else
        SchueStaSchalterSchreiben(*app, "ExportFaecher", werte.exportFaecher);
}

std::filesystem::path SchueStaProgrammOrdner()
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return {};
    std::filesystem::path ordner = app->Plattform().ProgrammOrdner();
    std::error_code fehler;
    if (ordner.is_relative()) ordner = std::filesystem::absolute(ordner, fehler);
    return ordner;
}

bool SchueStaOrdnerSichtbar(int version, int debug) { return version < 205 || debug == 1; }

int SchueStaNamensModus(bool useFachalias, bool useFachgruppe)
{
    if (useFachgruppe) return CSchueSta::kNameGruppe;
    return useFachalias ? CSchueSta::kNameAlias : CSchueSta::kNameKurz;
}

int SchueStaJahrVorgabe() { return TheSchuljahr().GetBeginn().GetYmd() / 10000; }

bool SchueStaJahrPruefen(int jahr)
{
    if (jahr >= kSchueStaJahrVon && jahr <= kSchueStaJahrBis) return true;
    ShowMeldungText("Geben Sie eine ganze Zahl zwischen " + std::to_string(kSchueStaJahrVon) + " und " +
                        std::to_string(kSchueStaJahrBis) + " ein.",
                    MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool SchueStaOrdnerPruefen(const std::string& ordner, bool export_)
{
    if (ordner.empty()) {
        ShowMeldung(export_ ? kSchueStaKeinExportordner : kSchueStaKeinImportordner);
        return false;
    }
    if (!OrdnerHatEintrag(ordner)) {
        ShowMeldung(export_ ? kSchueStaExportordnerLeer : kSchueStaImportordnerLeer);
        return false;
    }
    return true;
}

int SchueStaImport(const SSchueStaLauf& lauf, std::string& log)
{
    SchueStaEinstellungenSchreiben(lauf.werte, true);
    CSchueSta worker = SchueStaWorker(lauf, true);
    worker.SetDebug(lauf.werte.debug == 1);
    worker.SetFenster(lauf.fenster);
    const int gebunden = worker.LoadDll(lauf.programmOrdner);
    if (gebunden != 0) return gebunden;
    worker.SetFortschritt(lauf.fortschritt);
    worker.InitProgress(0, 100, 1);
    worker.Importieren();
    SchueStaMeldungenZeigen(worker);
    TheDaten().RefreshViews(0);
    log = worker.GetLog();
    return 0;
}

int SchueStaExport(const SSchueStaLauf& lauf, std::string& log)
{
    SchueStaEinstellungenSchreiben(lauf.werte, false);
    CSchueSta worker = SchueStaWorker(lauf, false);
    worker.SetDebug(lauf.werte.debug == 1);
    worker.SetFenster(lauf.fenster);
    const int gebunden = worker.LoadDll(lauf.programmOrdner);
    if (gebunden != 0) return gebunden;
    worker.SetFortschritt(lauf.fortschritt);
    worker.Exportieren();
    SchueStaMeldungenZeigen(worker);
    log = worker.GetLog();
    return 0;
}
