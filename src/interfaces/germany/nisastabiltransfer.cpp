// The runs of the NISA-Stabil sheet: the import of the key and teacher
// files and the export of the teachers' hours, with the folders the sheet
// keeps in section "NISA-Stabil".

#include <string_view>

#include "base/datum.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "interfaces/dateifehler.h"
#include "interfaces/exportanzahl.h"
#include "interfaces/germany/imexnisastabil.h"
#include "interfaces/germany/ordnerdatei.h"
#include "model/daten.h"
#include "model/importuebernahme.h"
#include "model/schuljahr.h"
#include "model/untliste.h"

namespace {

constexpr int kNisaProfil = 1;
constexpr std::string_view kNisaSektion = "NISA-Stabil";
constexpr const char* kNisaVorgabeOrdner = "c:\\EXC";
constexpr int kNisaOhneSchulNr = 40029;
constexpr int kNisaAusserhalb = 18;

std::string NisaText(std::string_view schluessel, const std::string& vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kNisaSektion, schluessel, vorgabe, kNisaProfil) : vorgabe;
}

void NisaSchreiben(std::string_view schluessel, const std::string& text)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kNisaSektion, schluessel, text, kNisaProfil);
}

int NisaDateiLesen(CNisaStabilFile& worker, int art)
{
    const int ergebnis = worker.Run(art, 1, 0);
    if (ergebnis < 0) DateiFehlerZeigen(worker);
    return ergebnis;
}

}  // namespace

namespace nisastabil {
std::string ImportOrdner() { return NisaText("Importpath", kNisaVorgabeOrdner); }
std::string ExportOrdner() { return NisaText("Exportpath", kNisaVorgabeOrdner); }
std::string Ausschluss() { return NisaText("Exclude", "-"); }

std::filesystem::path Datei(const std::string& ordner, const char* name) { return OrdnerDatei(ordner, name); }
}  // namespace nisastabil

int NisaStabilImport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt)
{
    NisaSchreiben("Importpath", ordner);
    // A file that fails leaves the school as it was before the first.
    CImportLauf lauf;
    CNisaStabilFile worker(CImExBase::kImport, nisastabil::Datei(ordner, "SCHLUESS.TXT"));
    worker.SetFortschritt(fortschritt);
    worker.InitProgress(0, 100, 1);
    if (const int ergebnis = NisaDateiLesen(worker, 0); ergebnis < 0) return ergebnis;
    worker.SetBeforeImport(0);
    worker.SetFileName(nisastabil::Datei(ordner, "LVEXP.TXT"));
    const int ergebnis = NisaDateiLesen(worker, kImExLehrer);
    if (ergebnis < 0) return ergebnis;
    lauf.Uebernehmen();
    return 0;
}

int NisaStabilExport(const std::string& ordner, const CDatum& von, const CDatum& bis,
                     const CImExBase::FortschrittFn& fortschritt)
{
    NisaSchreiben("Exportpath", ordner);
    const std::string& schulNummer = TheDaten().m_strSchulNummer;
    if (schulNummer.empty()) {
        ShowMeldung(kNisaOhneSchulNr);
        return -1;
    }
    CSchuljahr& schuljahr = TheSchuljahr();
    const int beginn = schuljahr.GetBeginn().GetTag();
    const int ende = schuljahr.GetEnde().GetTag();
    if (von.IsEmpty() || bis.IsEmpty() || bis.GetTag() < von.GetTag() || von.GetTag() < beginn || bis.GetTag() > ende) {
        ShowMeldung(kNisaAusserhalb);
        return -1;
    }
    CNisaStabilFile worker(CImExBase::kExport, nisastabil::Datei(ordner, "LVIMP.TXT"));
    worker.SetFortschritt(fortschritt);
    worker.SetZeitraum(von.GetTag(), bis.GetTag());
    if (const int geoeffnet = worker.Open(0); geoeffnet < 0) {
        DateiFehlerZeigen(worker);
        return geoeffnet;
    }
    worker.InitProgress(0, TheUntListe().GetCount(), 1);
    worker.SammleGruppen(nisastabil::Ausschluss());
    worker.InitProgress(0, ExportAnzahl(kImExLehrer, 0), 1);
    worker.WriteLine("HDR.LVIMP." + schulNummer);
    const int ergebnis = worker.ExportLoop(kImExLehrer, 1, 0);
    if (const int geschlossen = worker.Close(); geschlossen < 0) {
        DateiFehlerZeigen(worker);
        return geschlossen;
    }
    return ergebnis < 0 ? ergebnis : 0;
}
