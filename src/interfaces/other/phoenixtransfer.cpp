// The import and export runs of the Phoenix files with their "Phoenix"
// settings.
#include <string>

#include "base/happ.h"
#include "base/meldung.h"
#include "interfaces/exportanzahl.h"
#include "interfaces/imexsatz.h"
#include "interfaces/interfacedatei.h"
#include "interfaces/other/imexphoenix.h"
#include "model/zeitraster.h"

namespace {

constexpr int kPhoenixProfil = 1;

void PhoenixEinstellungSchreiben(std::string_view schluessel, const std::string& text)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString("Phoenix", schluessel, text, kPhoenixProfil);
}

}  // namespace

int PhoenixImport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt, const CImExPhoenix::TextFn& info,
                  const CImExPhoenix::TextFn& zeilenNummer)
{
    PhoenixEinstellungSchreiben("Importpath", datei);
    CImExPhoenix worker(CImExBase::kImport, InterfaceDatei(datei));
    worker.SetFortschritt(fortschritt);
    worker.SetInfo(info);
    worker.SetZeilenNummer(zeilenNummer);
    if (const int zeilen = worker.CountLines(); zeilen > 0) worker.InitProgress(0, zeilen, 1);
    const int ergebnis = worker.Run(0, 1, 0);
    // A line the reader refused fails the file, which was taken back: its
    // grid is not taken either.
    if (ergebnis < 0 && worker.GetAblehnungen() > 0) {
        worker.RasterVerwerfen();
        return -1;
    }
    if (ergebnis < 0 && worker.GetZeilenZaehler() == 0) {
        // A file that cannot be read says so, with its name.
        ShowMeldung(0, worker.GetFehlerText(), 0, datei);
        return -1;
    }
    // The new grid follows the committed records.
    worker.RasterUebernehmen();
    return 0;
}

int PhoenixExport(const std::string& datei, const std::string& auswahl, const CImExBase::FortschrittFn& fortschritt,
                  const CImExPhoenix::TextFn& info)
{
    PhoenixEinstellungSchreiben("Exportpath", datei);
    PhoenixEinstellungSchreiben("ExportData", auswahl);
    CImExPhoenix worker(CImExBase::kExport, InterfaceDatei(datei));
    worker.SetFortschritt(fortschritt);
    if (const int offen = worker.Open(0); offen < 0) {
        ShowMeldung(0, worker.GetFehlerText(), 0, datei);
        return offen;
    }
    for (int posten = 0; posten < phoenix::kPosten; ++posten) {
        if (static_cast<std::size_t>(posten) >= auswahl.size() || auswahl[static_cast<std::size_t>(posten)] != '1') continue;
        if (info) info(phoenix::PostenText(posten));
        const phoenix::SPosten& eintrag = phoenix::kExportPosten[static_cast<std::size_t>(posten)];
        if (posten == phoenix::kPostenZeitraster) {
            worker.InitProgress(0, TheZeitraster().GetTage(), 1);
            worker.WriteZeitraster();
        } else if (posten == 0) {
            worker.ExportLoop(eintrag.art, 1, 0);
        } else {
            worker.InitProgress(0, ExportAnzahl(eintrag.art, eintrag.optionen), 1);
            worker.ExportLoop(eintrag.art, 1, eintrag.optionen);
        }
    }
    if (worker.Close() < 0) {
        ShowMeldung(0, worker.GetFehlerText(), 0, datei);
        return -1;
    }
    return 0;
}
