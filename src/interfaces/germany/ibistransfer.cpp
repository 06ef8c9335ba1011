#include "interfaces/germany/ibistransfer.h"

#include <filesystem>
#include <string_view>

#include "base/datum.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "base/schuljahrbasis.h"
#include "courses/kursdaten_refresh.h"
#include "courses/wahl_operationen.h"
#include "grid/elementauswahl.h"
#include "interfaces/exportanzahl.h"
#include "interfaces/germany/imexibis.h"
#include "interfaces/germany/imexibiskurs.h"
#include "interfaces/imexsatz.h"
#include "model/elementptrliste.h"
#include "model/importuebernahme.h"

namespace {

constexpr int kIbisProfil = 1;
constexpr const char* kIbisSektion = "Ibis";
constexpr int kIbisProzent = 100;

std::string IbisText(std::string_view schluessel)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kIbisSektion, schluessel, {}, kIbisProfil) : std::string();
}

void IbisSchreiben(std::string_view schluessel, const std::string& ordner)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kIbisSektion, schluessel, ordner, kIbisProfil);
}

// The file error and, on the next line, the folder.
void OrdnerFehler(const CImExFile& datei, const std::string& ordner)
{
    // Refused lines are named in the message list.
    if (datei.GetLaufAblehnungen() > 0) return;
    ShowMeldung(0, datei.GetFehlerText(), 0, ordner);
}

}  // namespace

namespace ibis {
std::string ExportOrdner() { return IbisText("Exportpath"); }
std::string KursExportOrdner() { return IbisText("ExportKurspath"); }
std::string KursImportOrdner() { return IbisText("ImportKurspath"); }

std::filesystem::path Datei(const std::string& ordner, const char* name)
{
    if (ordner.empty()) return name;
    return GespeicherterPfad(ordner, KonfigOrdner()) / name;
}
}  // namespace ibis

int IbisExport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt)
{
    IbisSchreiben("Exportpath", ordner);
    CImExIbis worker(CImExBase::kExport, ibis::Datei(ordner, "ibisunt.dat"));
    worker.SetFortschritt(fortschritt);

    CElementPtrListe lehrer('L');
    CElementAuswahl auswahl(lehrer, 0);
    auswahl.FillListe(CElementAuswahl::kAlle);
    CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    const CDatum erster = schuljahr.GetBeginn();
    const CDatum letzter = schuljahr.GetEnde();
    int ergebnis = worker.Open(0);
    if (ergebnis == 0) {
        worker.InitProgress(0, (letzter.GetTag() - erster.GetTag()) * static_cast<int>(lehrer.m_apElemente.size()), 1);
        ergebnis = worker.WriteStunden(erster, letzter, lehrer.m_apElemente);
        const int geschlossen = worker.Close();
        if (ergebnis == 0) ergebnis = geschlossen;
    }
    if (ergebnis != 0) OrdnerFehler(worker, ordner);

    worker.SetFileName(ibis::Datei(ordner, "ibisvtr.dat"));
    ergebnis = worker.Open(kImExVertretung);
    if (ergebnis != 0) {
        OrdnerFehler(worker, ordner);
        return ergebnis;
    }
    worker.InitProgress(0, ExportAnzahl(kImExVertretung, 0), 1);
    ergebnis = worker.ExportLoop(kImExVertretung, 1, 0);
    const int geschlossen = worker.Close();
    if (ergebnis >= 0 && geschlossen != 0) ergebnis = geschlossen;
    if (ergebnis < 0) OrdnerFehler(worker, ordner);
    return ergebnis;
}

int IbisKursExport(const std::string& ordner, int jahrgang, CKla* klasse, const CImExBase::FortschrittFn& fortschritt)
{
    IbisSchreiben("ExportKurspath", ordner);
    CImExIbisKurs worker(CImExBase::kExport, ibis::Datei(ordner, "kursibis.dat"));
    worker.SetFortschritt(fortschritt);
    worker.SetFilter(jahrgang, klasse);
    if (const int offen = worker.Open(0); offen != 0) {
        OrdnerFehler(worker, ordner);
        return offen;
    }
    struct SArt {
        int art;
        int optionen;
    };
    constexpr SArt kArten[] = {{kImExStudent, 0}, {kImExUntZeile, CImExSatz::kOptListen}, {kImExKurswahl, 0}};
    int ergebnis = 0;
    for (const SArt& art : kArten) {
        worker.InitProgress(0, ExportAnzahl(art.art, art.optionen), 1);
        ergebnis = worker.ExportLoop(art.art, 1, art.optionen);
        if (ergebnis < 0) break;
    }
    const int geschlossen = worker.Close();
    if (ergebnis >= 0 && geschlossen != 0) ergebnis = geschlossen;
    if (ergebnis < 0) OrdnerFehler(worker, ordner);
    return ergebnis < 0 ? ergebnis : 0;
}

int IbisKursImport(const std::string& ordner, const SIbisKursImport& schalter, const CImExBase::FortschrittFn& fortschritt)
{
    IbisSchreiben("ImportKurspath", ordner);
    // A file that fails leaves the school (and its choices) as they were.
    CImportLauf lauf;
    if (schalter.bWahlenLoeschen) DeleteAlleWahlen();
    CImExIbisKurs worker(CImExBase::kImport, ibis::Datei(ordner, "ibiskurs.dat"));
    worker.SetAlternativen(schalter.bAlternativen, schalter.bErsterParallel);
    worker.SetFortschritt(fortschritt);
    worker.InitProgress(0, kIbisProzent, 1);
    const int ergebnis = worker.Run(0, 1, 0);
    if (ergebnis != 0) OrdnerFehler(worker, ordner);
    RefreshKursDaten();
    if (ergebnis >= 0) lauf.Uebernehmen();
    return ergebnis;
}
